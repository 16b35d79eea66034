#pragma once

#include <string>

#include "toolkit/control.h"

// A single-line edit. Published: text.
//
// The text has no length limit, and a text of any length is set at once.
// The model keeps the whole text; a peer that cannot lay out a long text
// quickly is given only its beginning while the field is disabled, and the
// whole text again when it is enabled, so that what the user edits is
// always the whole text.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);
    ~TEdit() override;

    std::string text() const { return text_; }
    void setText(std::string text);

    // A field reached by Tab has its whole text selected, so typing replaces
    // it, as in a dialog.
    void focusByTab() override;

protected:
    void enabledChanged() override;

private:
    // Hands the peer what it draws of the text.
    void showText(const std::string& text);

    std::string text_;
};
