#include "toolkit/win32/dpi.h"

namespace {

// Functions of newer versions of Windows, looked up where they are: a
// program that named them outright would not start on Windows 7.
template <typename Function>
Function user32Function(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

} // namespace

UINT windowDpi(HWND hwnd)
{
    using GetDpiForWindow = UINT(WINAPI*)(HWND);
    static const auto forWindow = user32Function<GetDpiForWindow>("GetDpiForWindow");
    if (forWindow && hwnd)
        if (const UINT dpi = forWindow(hwnd))
            return dpi;
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? UINT(dpi) : describedDpi;
}

int scaled(int pixels, UINT dpi)
{
    return MulDiv(pixels, int(dpi), int(describedDpi));
}


Bounds scaled(const Bounds& b, UINT dpi)
{
    const int left = scaled(b.left, dpi);
    const int top = scaled(b.top, dpi);
    return {left, top, scaled(b.left + b.width, dpi) - left, scaled(b.top + b.height, dpi) - top};
}

SIZE windowFrame(DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, 0, 0};
    if (adjustForDpi && adjustForDpi(&frame, style, FALSE, exStyle, dpi))
        return {frame.right - frame.left, frame.bottom - frame.top};
    // Before Windows 10 the frame comes at the screen's DPI alone.
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const UINT screen = windowDpi(nullptr);
    return {MulDiv(frame.right - frame.left, int(dpi), int(screen)),
            MulDiv(frame.bottom - frame.top, int(dpi), int(screen))};
}
