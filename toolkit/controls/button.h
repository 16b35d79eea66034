#pragma once

#include "toolkit/control.h"

// A push button. Published: caption; event OnClick, for a click with the
// mouse and for Space or Enter while the button has the keyboard focus.
class TButton : public TCaptionedControl {
public:
    explicit TButton(TComponent* owner);
};
