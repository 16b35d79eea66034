/*
 * Lets assistive technology work with the whole text of a LongTextEdit even while Qt's line edit
 * holds just the beginning. Qt asks the installed factory for a widget's interface, and reading
 * the text, cursor or selection through it first looks at showsBeginningOnly(). While that is
 * true, the text comes from fullText() and the cursor stands at 0; otherwise the line edit
 * answers. The class adds no state of its own, so its answers follow the field when it switches.
 */
#include "toolkit/qt/longtextaccessible.h"

#include <QAccessibleWidget>

#include "toolkit/qt/longtextedit.h"

namespace {

class LongTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LongTextAccessible(LongTextEdit* edit);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The factory that Qt asks for the interface of each LongTextEdit.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

private:
    LongTextEdit* edit() const;
    QString wholeText() const;
};

LongTextAccessible::LongTextAccessible(LongTextEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QAccessibleInterface* LongTextAccessible::factory(const QString& className, QObject* object)
{
    // The static_cast below checks nothing at run time, so it relies on this comparison with the
    // class name. A null result tells Qt that this factory has no interface for the object; a
    // created interface belongs to Qt.
    if (className == QLatin1String("LongTextEdit") && object && object->isWidgetType())
        return new LongTextAccessible(static_cast<LongTextEdit*>(object));
    return nullptr;
}

LongTextEdit* LongTextAccessible::edit() const
{
    return static_cast<LongTextEdit*>(widget());
}

QString LongTextAccessible::wholeText() const
{
    // When Qt holds the whole text, text() is taken directly, which spares the round trip through
    // UTF-8 that fullText() would make.
    return edit()->showsBeginningOnly() ? QString::fromStdString(edit()->fullText())
                                        : edit()->text();
}

QString LongTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return wholeText();
    return QAccessibleWidget::text(t);
}

void* LongTextAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast to the base class comes before the conversion to void*: with two base classes the
    // text interface may lie at another address than the object, and Qt casts the pointer straight
    // back.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

// While Qt holds only the beginning, nobody can have selected or placed the
// cursor anywhere but at the start: the field has not had the focus.
void LongTextAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (!edit()->showsBeginningOnly() && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

int LongTextAccessible::selectionCount() const
{
    return !edit()->showsBeginningOnly() && edit()->hasSelectedText() ? 1 : 0;
}

void LongTextAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit has one selection at most, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void LongTextAccessible::removeSelection(int)
{
    edit()->deselect();
}

void LongTextAccessible::setSelection(int, int startOffset, int endOffset)
{
    // Qt's line edit takes a start and a length, not an end: offsets 3 and 7 select 4 code units
    // from 3. Ignored while Qt holds the beginning, since offsets into the whole text may lie past
    // its end.
    if (!edit()->showsBeginningOnly())
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LongTextAccessible::cursorPosition() const
{
    return edit()->showsBeginningOnly() ? 0 : edit()->cursorPosition();
}

void LongTextAccessible::setCursorPosition(int position)
{
    if (!edit()->showsBeginningOnly())
        edit()->setCursorPosition(position);
}

QString LongTextAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 3 and 7 give the code units 3 to 6.
    return wholeText().mid(startOffset, endOffset - startOffset);
}

int LongTextAccessible::characterCount() const
{
    return int(wholeText().size());
}

QRect LongTextAccessible::characterRect(int) const
{
    return {};
}

int LongTextAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point comes in screen coordinates. An offset found in the beginning also holds in the
    // whole text, as both start alike.
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LongTextAccessible::scrollToSubstring(int, int) {}

QString LongTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // One run without attributes spans the whole text.
    return {};
}

} // namespace

void installLongTextAccessibility()
{
    QAccessible::installFactory(&LongTextAccessible::factory);
}
