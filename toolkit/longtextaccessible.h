#pragma once

#include <QAccessibleWidget>

class LongTextEdit;

// What assistive technology sees of a LongTextEdit: an editable text whose
// value and text are the field's whole text, also while Qt shows only its
// beginning. Offsets count UTF-16 code units, as Qt's own line edit does.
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
