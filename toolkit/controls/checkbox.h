#pragma once

#include "toolkit/control.h"

// What draws the kind: its peer, one per backend.
class CheckBoxPeer : public CaptionPeer {
public:
    // Sets the state without calling toggled.
    virtual void setChecked(bool on) = 0;
    // Called after the user changed the state, with the new one.
    std::function<void(bool on)> toggled;
};

// A check box. Published: caption, checked; event OnClick.
//
// OnClick runs after the state has changed, and only when it really changed:
// for a click or the Space key, and equally when code sets the state.
class TCheckBox : public TCaptionedControl {
public:
    explicit TCheckBox(TComponent* owner);

    bool checked() const noexcept { return checked_; }
    void setChecked(bool on);

private:
    bool checked_ = false;
};
