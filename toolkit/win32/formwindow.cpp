#include "toolkit/win32/formwindow.h"

#include "toolkit/clientsize.h"
#include "toolkit/win32/controlname.h"
#include "toolkit/win32/dpi.h"
#include "toolkit/win32/fonts.h"

namespace {

constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_WINDOWEDGE;

} // namespace

FormWindow::FormWindow(HWND owner)
{
    create(formWindowClass, formStyle, formExStyle, false, owner);
}

FormWindow::~FormWindow()
{
    // The controls go with the window, before the font they use.
    if (handle())
        DestroyWindow(handle());
    if (font_)
        DeleteObject(font_);
}

void FormWindow::setBounds(const Bounds& b)
{
    described_ = b;
    place();
}

void FormWindow::place()
{
    // The client area the rule gives in the frame this system draws at 96
    // dpi, scaled; the frame around it as this system draws it at the
    // screen's DPI (a frame does not grow in proportion).
    const UINT dpi = windowDpi(handle());
    const SIZE describedFrame = windowFrame(formStyle, formExStyle, describedDpi);
    const Extent client = clientSizeFor({described_.width, described_.height},
                                              {describedFrame.cx, describedFrame.cy});
    const SIZE frame = windowFrame(formStyle, formExStyle, dpi);
    SetWindowPos(handle(), nullptr, scaled(described_.left, dpi), scaled(described_.top, dpi),
                 scaled(client.width, dpi) + frame.cx, scaled(client.height, dpi) + frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::setColor(WindowColor color)
{
    color_ = color == WindowColor::window ? COLOR_WINDOW : COLOR_BTNFACE;
    RedrawWindow(handle(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FormWindow::setFont(const WindowFont& font)
{
    describedFont_ = font;
    applyFont();
}

void FormWindow::applyFont()
{
    WindowFont font = describedFont_;
    const UINT dpi = windowDpi(handle());
    font.height = scaled(font.height, dpi);
    const HFONT previous = font_;
    font_ = createWindowFont(font, dpi != describedDpi);
    SendMessageW(handle(), WM_SETFONT, WPARAM(font_), TRUE);
    if (previous)
        DeleteObject(previous);
}

void FormWindow::show()
{
    ShowWindow(handle(), SW_SHOW);
    UpdateWindow(handle());
}

void FormWindow::focus()
{
    focusWindow(handle());
}

bool FormWindow::hasFocusedControl() const
{
    const HWND focused = GetFocus();
    // IsChild is false for the window itself, so a focus on the bare form does not count.
    return focused && IsChild(handle(), focused);
}

// The model walks the sequence itself when the Tab key is reported.
void FormWindow::setTabSequence(const std::vector<TabStop>&) {}

bool FormWindow::tabKey(bool backwards)
{
    if (tabPressed)
        tabPressed(backwards);
    return true;
}

bool FormWindow::message(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (container_.message(*this, msg, wParam, lParam, result))
        return true;
    switch (msg) {
    case WM_SHOWWINDOW:
        // Each time the window is shown, before it is drawn; not when the
        // system shows it again with its restored owner.
        if (wParam && !lParam && shown)
            shown();
        return false;
    case WM_SYSCOMMAND:
        // The window's minimise box minimises the program's entry on the
        // taskbar, which hides its windows: restoring the entry brings them
        // back.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            if (const HWND owner = GetWindow(handle(), GW_OWNER)) {
                ShowWindow(owner, SW_MINIMIZE);
                result = 0;
                return true;
            }
        }
        return false;
    case WM_ACTIVATE:
        // The control that had the focus gets it back when the window is
        // active again, after the error box, as in a dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focused = GetFocus();
            if (focused == handle() || IsChild(handle(), focused))
                lastFocus_ = focused;
            return false;
        }
        if (!HIWORD(wParam) && lastFocus_ && IsWindow(lastFocus_) && IsWindowVisible(lastFocus_) &&
            IsWindowEnabled(lastFocus_)) {
            SetFocus(lastFocus_);
            result = 0;
            return true;
        }
        return false;
    case WM_DPICHANGED: {
        // Moved to a screen of another DPI: the font, every control and the
        // window itself in the new one's pixels, where the system put it.
        applyFont();
        EnumChildWindows(handle(), [](HWND child, LPARAM) -> BOOL {
            if (NativeWindow* control = nativeWindowOf(child))
                control->rescale();
            return TRUE;
        }, 0);
        place();
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle(), nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        result = 0;
        return true;
    }
    case WM_CLOSE:
        ShowWindow(handle(), SW_HIDE);
        if (endsProgram_)
            PostQuitMessage(0);
        result = 0;
        return true;
    default:
        return false;
    }
}
