/*
 * Handles the messages that a window and a panel answer alike for the controls on them. A
 * notification goes on to the peer of the control that sent it, a font is remembered and passed to
 * the children, and backgrounds take the colour of the root window, so a panel matches the form it
 * sits on. A false return leaves the message to the caller.
 */
#include "toolkit/win32/container.h"

#include <string_view>

#include "toolkit/win32/nativewindow.h"

namespace {

// The background of the window the container is on.
int rootColor(HWND hwnd)
{
    const NativeWindow* window = nativeWindowOf(GetAncestor(hwnd, GA_ROOT));
    return window ? window->backgroundColor() : COLOR_BTNFACE;
}

} // namespace

bool Container::message(NativeWindow& self, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    const HWND hwnd = self.handle();
    switch (msg) {
    case WM_COMMAND:
        if (NativeWindow* control = nativeWindowOf(reinterpret_cast<HWND>(lParam))) {
            control->command(HIWORD(wParam));
            result = 0;
            return true;
        }
        return false;
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        // This walk reaches direct children only; a panel among them hands the font on by this
        // same case.
        for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            SendMessageW(child, WM_SETFONT, wParam, lParam);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, nullptr, TRUE);
        result = 0;
        return true;
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(font_);
        return true;
    case WM_ERASEBKGND: {
        RECT area;
        GetClientRect(hwnd, &area);
        FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(rootColor(hwnd)));
        // Nonzero tells Windows that the background is already erased.
        result = 1;
        return true;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        // A disabled or read-only field asks as a static does; it keeps the
        // system's own look.
        wchar_t windowClass[16] = {};
        GetClassNameW(reinterpret_cast<HWND>(lParam), windowClass, 16);
        if (std::wstring_view(windowClass) == L"Edit" || std::wstring_view(windowClass) == L"EDIT")
            return false;
        const int color = rootColor(hwnd);
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(color));
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        // The control paints its background with this brush; it belongs to the system and must not
        // be deleted.
        result = reinterpret_cast<LRESULT>(GetSysColorBrush(color));
        return true;
    }
    default:
        return false;
    }
}
