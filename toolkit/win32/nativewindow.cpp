#include "toolkit/win32/nativewindow.h"

#include <string_view>
#include <unordered_map>

#include "toolkit/win32/controlname.h"
#include "toolkit/win32/utf16.h"

namespace {

// Ties each of the toolkit's windows to its peer, within the program. Looked
// up on every message: a window property would cost a call to Wine's server
// each time.
std::unordered_map<HWND, NativeWindow*>& peers()
{
    static std::unordered_map<HWND, NativeWindow*> map;
    return map;
}

// Where a control's window waits, hidden, between being made and being
// placed on its parent: a standard control needs a parent from the start.
HWND parkingWindow();

void registerToolkitClass(const wchar_t* name, WNDPROC procedure, UINT style)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The program's icon (resource 1), for the title bar and the taskbar;
    // a program without one gets the system's.
    windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

HWND parkingWindow()
{
    static const HWND parking = CreateWindowExW(0, holderWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                                nullptr, GetModuleHandleW(nullptr), nullptr);
    return parking;
}

bool ctrlOrAltDown()
{
    return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

} // namespace

NativeWindow::~NativeWindow()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
    if (name_)
        GlobalDeleteAtom(name_);
}

void NativeWindow::create(const wchar_t* windowClass, DWORD style, DWORD exStyle, bool child, HWND owner)
{
    static const bool registered = [] {
        registerToolkitClass(formWindowClass, &NativeWindow::toolkitClassProcedure, 0);
        registerToolkitClass(holderWindowClass, &NativeWindow::toolkitClassProcedure, CS_HREDRAW | CS_VREDRAW);
        registerToolkitClass(applicationWindowClass, &NativeWindow::toolkitClassProcedure, 0);
        return true;
    }();
    (void)registered;
    const std::wstring_view name(windowClass);
    const bool own = name == formWindowClass || name == holderWindowClass || name == applicationWindowClass;
    const HWND parent = child ? parkingWindow() : owner;
    const HWND hwnd = CreateWindowExW(exStyle, windowClass, L"", style | (child ? WS_CHILD : 0), 0, 0, 0, 0, parent,
                                      nullptr, GetModuleHandleW(nullptr), own ? this : nullptr);
    if (!own)
        attach(hwnd, nullptr);
}

void NativeWindow::attach(HWND hwnd, WNDPROC classProcedure)
{
    hwnd_ = hwnd;
    peers()[hwnd] = this;
    if (classProcedure)
        original_ = classProcedure;
    else
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeWindow::procedure)));
    if (name_)
        SetPropW(hwnd, controlNameProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(name_)));
}

void NativeWindow::recreate(DWORD style, DWORD exStyle)
{
    const HWND old = hwnd_;
    const HWND parent = GetParent(old);
    wchar_t windowClass[64] = {};
    GetClassNameW(old, windowClass, 64);
    RECT place{};
    GetWindowRect(old, &place);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
    const std::string kept = windowText();
    const LRESULT font = SendMessageW(old, WM_GETFONT, 0, 0);
    const DWORD state = DWORD(GetWindowLongPtrW(old, GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED);
    const bool focused = GetFocus() == old;
    DestroyWindow(old);
    const HWND hwnd = CreateWindowExW(exStyle, windowClass, L"", style | state | WS_CHILD, place.left, place.top,
                                      place.right - place.left, place.bottom - place.top, parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    attach(hwnd, nullptr);
    SendMessageW(hwnd, WM_SETFONT, WPARAM(font), FALSE);
    setWindowText(kept);
    if (focused)
        SetFocus(hwnd);
}

LRESULT NativeWindow::original(UINT msg, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcW(original_, hwnd_, msg, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::toolkitClassProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept
{
    if (msg == WM_NCCREATE) {
        auto* peer = static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (peer)
            peer->attach(hwnd, &DefWindowProcW);
    }
    return procedure(hwnd, msg, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept
{
    NativeWindow* peer = nativeWindowOf(hwnd);
    if (peer)
        return peer->dispatch(msg, wParam, lParam);
    // The parking window. An EDIT keeps telling the window it was made on,
    // whatever parent it has later: its notifications are passed on from
    // here to its peer, as a window or a panel passes them on.
    if (msg == WM_COMMAND)
        if (NativeWindow* control = nativeWindowOf(reinterpret_cast<HWND>(lParam))) {
            control->command(HIWORD(wParam));
            return 0;
        }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT NativeWindow::dispatch(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The Tab key walks the window's tab sequence from any control, a
    // multi-line field too, and types no tab character.
    if (msg == WM_KEYDOWN && wParam == VK_TAB && !ctrlOrAltDown()) {
        if (NativeWindow* window = nativeWindowOf(GetAncestor(hwnd_, GA_ROOT));
            window && window->tabKey(GetKeyState(VK_SHIFT) < 0))
            return 0;
    }
    if (msg == WM_CHAR && wParam == L'\t' && !ctrlOrAltDown())
        return 0;
    if (msg == WM_NCDESTROY) {
        const LRESULT result = original(msg, wParam, lParam);
        RemovePropW(hwnd_, controlNameProperty);
        peers().erase(hwnd_);
        hwnd_ = nullptr;
        return result;
    }
    // A reader asks for the control's client object: it gets one that
    // answers the control's name and description, where it has any.
    if (msg == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        const AccessibleTexts texts{accessibleName_.empty() ? labelCaption_ : accessibleName_,
                                    accessibleDescription_};
        if (!texts.empty())
            if (const LRESULT object = accessibleObjectResult(hwnd_, wParam, texts))
                return object;
    }
    LRESULT result = 0;
    if (message(msg, wParam, lParam, result))
        return result;
    return original(msg, wParam, lParam);
}

int NativeWindow::backgroundColor() const
{
    return COLOR_BTNFACE;
}

void NativeWindow::setWindowName(const std::string& name)
{
    if (name_)
        GlobalDeleteAtom(name_);
    name_ = GlobalAddAtomW(toUtf16(name).c_str());
    SetPropW(hwnd_, controlNameProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(name_)));
}

void NativeWindow::setAccessibleName(const std::string& name)
{
    accessibleName_ = toUtf16(name);
}

void NativeWindow::setAccessibleDescription(const std::string& description)
{
    accessibleDescription_ = toUtf16(description);
}

void NativeWindow::setLabelCaption(const std::string& caption)
{
    labelCaption_ = toUtf16(caption);
}

std::string NativeWindow::windowText() const
{
    const int length = GetWindowTextLengthW(hwnd_);
    std::wstring wide(std::size_t(length) + 1, L'\0');
    wide.resize(std::size_t(GetWindowTextW(hwnd_, wide.data(), length + 1)));
    return toUtf8(wide);
}

void NativeWindow::setWindowText(const std::string& text)
{
    SetWindowTextW(hwnd_, toUtf16(text).c_str());
}

NativeWindow* nativeWindowOf(HWND hwnd)
{
    // Only the toolkit's own windows and the controls it subclassed carry a
    // peer; a message box's controls carry nothing of ours.
    const auto found = peers().find(hwnd);
    return found == peers().end() ? nullptr : found->second;
}

NativeWindow& nativeWindowOf(ControlPeer& peer)
{
    return dynamic_cast<NativeWindow&>(peer);
}

void focusWindow(HWND hwnd)
{
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    if (NativeWindow* window = nativeWindowOf(root))
        window->keepFocus(hwnd);
    if (IsWindowVisible(root))
        SetFocus(hwnd);
}
