#include "toolkit/win32/decimalseparatorwatch.h"

#include <string_view>

#include <windows.h>

#include "toolkit/decimalseparator.h"
#include "toolkit/win32/utf16.h"

namespace {

void readDecimalSeparator()
{
    wchar_t symbol[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8);
    setDecimalSeparator(toUtf8(length > 1 ? std::wstring(symbol, std::size_t(length - 1)) : L""));
}

LRESULT CALLBACK watchProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept
{
    if (msg == WM_SETTINGCHANGE && lParam && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
        readDecimalSeparator();
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

} // namespace

void watchDecimalSeparator()
{
    readDecimalSeparator();
    // A hidden top-level window, not a message-only one: only top-level
    // windows hear the system's announcements.
    static const HWND watch = [] {
        // As the initialiser of a static this runs once, so repeated calls of
        // watchDecimalSeparator share one window.
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &watchProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"ToolkitLocaleWatch";
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               windowClass.hInstance, nullptr);
    }();
    (void)watch;
}
