#pragma once

#include "toolkit/win32/nativewindow.h"

// The program's entry on the taskbar and in Alt+Tab. The system gives an
// entry to every visible top-level window that has no owner, with that
// window's text; the program's windows keep their own captions ("Form1"),
// while the entry shows the application title ("pemrick"). So one window of
// no size, visible and unowned, carries the title and owns the program's
// windows, which then get no entry of their own. Minimising a window
// minimises this one, which hides the windows it owns; restoring it (from
// the taskbar) shows them again; activating it (from the taskbar or Alt+Tab)
// activates the window that was active last, or the error box over it.
class ApplicationWindow : public NativeWindow {
public:
    ApplicationWindow();
    ~ApplicationWindow() override = default;

    // The window that closing the entry (from the taskbar) closes, and that
    // activating it activates where the system knows no later one.
    void setMainWindow(HWND window) noexcept { mainWindow_ = window; }

    bool message(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    HWND mainWindow_ = nullptr;
};
