#include "toolkit/win32/applicationwindow.h"

#include "toolkit/applicationtitle.h"
#include "toolkit/win32/controlname.h"

namespace {

// Posted to itself when it has been activated: the activation goes on to
// the program's window once the system has finished this one.
constexpr UINT activateLastWindow = WM_APP + 1;

struct OwnedSearch {
    HWND owner = nullptr;
    HWND found = nullptr;
};

BOOL CALLBACK findEnabledOwned(HWND hwnd, LPARAM parameter)
{
    auto& search = *reinterpret_cast<OwnedSearch*>(parameter);
    if (GetWindow(hwnd, GW_OWNER) == search.owner && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        search.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The window the user last worked in: the last active window this one owns
// (Wine keeps none: the main window then), and where that one takes no
// input, the window over it that does (the error box).
HWND lastActiveWindow(HWND owner, HWND mainWindow)
{
    HWND window = GetLastActivePopup(owner);
    if (!window || window == owner)
        window = mainWindow;
    for (int depth = 0; window && !IsWindowEnabled(window) && depth < 8; ++depth) {
        OwnedSearch search{window, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), &findEnabledOwned, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            break;
        window = search.found;
    }
    return window;
}

} // namespace

ApplicationWindow::ApplicationWindow()
{
    // A title bar with a system menu and a minimise box, so that the entry
    // offers to minimise, restore and close; of no size, in the middle of
    // the screen, where the system's animation of the entry starts and ends.
    create(applicationWindowClass, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, false);
    setWindowText(applicationTitle());
    SetWindowPos(handle(), nullptr, GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(handle(), SW_SHOWNA);
}

bool ApplicationWindow::message(UINT msg, WPARAM wParam, LPARAM, LRESULT& result)
{
    switch (msg) {
    case WM_SIZE:
        // The system hides the windows of a minimised owner and shows them
        // again when it is restored; asked for here too, for a system that
        // leaves it to the program.
        // A restored entry was activated while it was still minimised: the
        // activation goes on now.
        if (wParam == SIZE_MINIMIZED) {
            ShowOwnedPopups(handle(), FALSE);
        } else if (wParam == SIZE_RESTORED) {
            ShowOwnedPopups(handle(), TRUE);
            PostMessageW(handle(), activateLastWindow, 0, 0);
        }
        return false;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            PostMessageW(handle(), activateLastWindow, 0, 0);
        return false;
    case activateLastWindow: {
        const HWND active = GetActiveWindow();
        if ((!active || active == handle()) && !IsIconic(handle()))
            if (const HWND window = lastActiveWindow(handle(), mainWindow_); window && window != handle())
                SetActiveWindow(window);
        result = 0;
        return true;
    }
    case WM_CLOSE:
        if (mainWindow_)
            PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
        result = 0;
        return true;
    default:
        return false;
    }
}
