#pragma once

#include "toolkit/control.h"

// What draws the kind: its peer, one per backend.
class ButtonPeer : public CaptionPeer {
public:
    // Called for a click, and for Space or Enter while the button has the focus.
    std::function<void()> clicked;
};

// A push button. Published: caption; event OnClick, for a click with the
// mouse and for Space or Enter while the button has the keyboard focus.
class TButton : public TCaptionedControl {
public:
    explicit TButton(TComponent* owner);
};
