#include "toolkit/qt/longtextedit.h"

#include <climits>

namespace {

// The beginning of a long text that Qt gets: far more than the widest field
// can show, cut at the start of a UTF-8 character.
std::string_view beginningOf(const std::string& text)
{
    std::size_t end = 1024;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string_view(text).substr(0, end);
}

} // namespace

LongTextEdit::LongTextEdit()
{
    setMaxLength(INT_MAX);
    connect(this, &QLineEdit::textChanged, [this] {
        if (!settingText_ && edited)
            edited();
    });
}

void LongTextEdit::setShownText(const QString& text)
{
    settingText_ = true;
    setText(text);
    settingText_ = false;
}

std::string LongTextEdit::fullText() const
{
    return beginningOnly_ ? *full_ : text().toStdString();
}

void LongTextEdit::setFullText(const std::string& text)
{
    // A field the user is in gets the whole text at once: they may edit it.
    if (text.size() <= wholeTextLimit || hasFocus()) {
        setShownText(QString::fromStdString(text));
        full_ = nullptr;
        beginningOnly_ = false;
        return;
    }
    const std::string_view shown = beginningOf(text);
    setShownText(QString::fromUtf8(shown.data(), qsizetype(shown.size())));
    full_ = &text;
    beginningOnly_ = true;
    setCursorPosition(0);
}

void LongTextEdit::handOverWholeText()
{
    if (!beginningOnly_)
        return;
    setShownText(QString::fromStdString(*full_));
    full_ = nullptr;
    beginningOnly_ = false;
    setCursorPosition(0);
}

void LongTextEdit::focusInEvent(QFocusEvent* event)
{
    handOverWholeText();
    QLineEdit::focusInEvent(event);
}

void LongTextEdit::keyPressEvent(QKeyEvent* event)
{
    handOverWholeText();
    QLineEdit::keyPressEvent(event);
}

void LongTextEdit::dragEnterEvent(QDragEnterEvent* event)
{
    handOverWholeText();
    QLineEdit::dragEnterEvent(event);
}
