#pragma once

#include <string>

#include "toolkit/control.h"

// A text on the window. It takes the size its description gives and grows,
// to the right and downwards, only where its caption would otherwise be
// clipped in the font the window really uses; the peer is given the grown
// bounds, again whenever the caption or the font changes.
//
// Published: caption, focusControl (the name of the control it labels: a
// screen reader then names that control by the label's caption).
class TLabel : public TCaptionedControl {
public:
    explicit TLabel(TComponent* owner);

    bool takesFocus() const override { return false; }
    // The place as set, grown to the room the caption takes in the font the
    // window really uses.
    Bounds bounds() const override;

    // The control this label names, or null.
    TControl* focusControl() const noexcept { return focusControl_; }
    std::string focusControlName() const { return focusControlName_; }
    void setFocusControlName(const std::string& name) { focusControlName_ = name; }
    void loaded() override;
    void contentMeasureChanged() override { resendBounds(); }

private:
    std::string focusControlName_;
    TControl* focusControl_ = nullptr;
};
