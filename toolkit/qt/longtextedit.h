#pragma once

#include <functional>
#include <string>

#include <QLineEdit>

// A single-line edit for texts of any length.
//
// QLineEdit cuts its text at 32,767 characters by default and lays out the
// whole text on every change, which takes seconds for the text form of a
// million values. This field draws a long text from the string it is given,
// in UTF-8, which it refers to rather than copies (the model's own text), and
// hands Qt only its beginning, which is all a field that is not being edited
// can show. Only when the user is in the field (it has the focus, or a key or
// a drop reaches it) does Qt get the whole text. Its accessible text (what a
// screen reader reads, longtextaccessible.h) is always the whole text.
class LongTextEdit : public QLineEdit {
    Q_OBJECT
public:
    LongTextEdit();

    std::string fullText() const;
    // The field refers to text until the next call: the string must stay,
    // holding the field's text, as long as the field shows it.
    void setFullText(const std::string& text);
    // Called after the user (or assistive technology) changed the text.
    std::function<void()> edited;
    // True while Qt holds only the beginning of the text.
    bool showsBeginningOnly() const noexcept { return beginningOnly_; }

    // Texts up to this many bytes go to Qt whole.
    static constexpr std::size_t wholeTextLimit = 4096;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void handOverWholeText();
    // Gives Qt a text without reporting it as edited.
    void setShownText(const QString& text);

    // The text Qt holds the beginning of; set while beginningOnly_ is.
    const std::string* full_ = nullptr;
    bool beginningOnly_ = false;
    bool settingText_ = false;
};
