#pragma once

#include <string>

#include "toolkit/control.h"

// What draws the kind: its peer, one per backend.
class EditPeer : public TextPeer {
public:
    // Selects the whole text, so that typing replaces it.
    virtual void selectAll() = 0;
    // Whether the field lays out a text of any length quickly. One that does
    // not (it lays out its whole text on every change) is given only the
    // beginning of a long text while the user cannot edit it (textbeginning.h).
    virtual bool showsWholeText() const { return true; }
    // A peer that shows the whole text is handed the model's own string in
    // setText: it stays, holding the field's text, until the next setText or
    // the peer's end, so the peer draws from it and keeps no copy.
};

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
