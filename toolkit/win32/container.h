#pragma once

#include <windows.h>

class NativeWindow;

// What a window and a panel do alike for the controls on them: pass each
// control's notifications to the control's own peer (a standard control
// tells its parent, not itself), hand their font down, and paint the
// background behind them in the window's colour.
class Container {
public:
    // Answers true with the result for a message that it handles.
    bool message(NativeWindow& self, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    HFONT font() const noexcept { return font_; }

private:
    HFONT font_ = nullptr;
};
