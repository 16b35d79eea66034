#pragma once

#include <string>

#include "toolkit/control.h"

// What draws the kind: its peer, one per backend.
class LabelPeer : public CaptionPeer {
public:
    // The control the label names: assistive technology then names that
    // control by the label's caption, now and whenever the caption changes.
    virtual void setFocusControl(ControlPeer& control) = 0;
    // The room its caption takes in the font the window really uses.
    virtual Extent fittedSize() const = 0;
};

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
