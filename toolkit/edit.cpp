/*
 * Passes the text straight through to the LongTextEdit it creates and keeps no copy; edit_ is the
 * same object as widget().
 */
#include "toolkit/edit.h"

#include "toolkit/longtextedit.h"

TEdit::TEdit(TComponent* owner) : TControl(owner, new LongTextEdit)
{
    edit_ = static_cast<LongTextEdit*>(widget());
    publishString("text", [this] { return text(); },
                  [this](const std::string& v) { setText(v); });
}

std::string TEdit::text() const
{
    return edit_->fullText();
}

void TEdit::setText(std::string text)
{
    edit_->setFullText(std::move(text));
}
