#include "tests/win32/windowdriver.h"

#include <cstdint>
#include <fstream>
#include <thread>

#include <oleacc.h>

#include "toolkit/win32/controlname.h"

namespace {

using namespace std::chrono_literals;

// The pixels of a part of the screen, or of an icon drawn on a background
// (below).
std::vector<std::uint32_t> pixels(int width, int height, const std::function<void(HDC)>& draw);

// How long a message to the program may take: the largest batch throw
// included.
constexpr UINT patience = 600000;

// What findTopLevel looks for, and where it leaves the window it found; found stays null when
// nothing matches.
struct Search {
    DWORD process = 0;
    const wchar_t* windowClass = nullptr;
    HWND found = nullptr;
};

BOOL CALLBACK findTopLevel(HWND hwnd, LPARAM parameter)
{
    auto& search = *reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    wchar_t windowClass[64] = {};
    GetClassNameW(hwnd, windowClass, 64);
    // The process id keeps a second running copy of the program from being taken for this one, and
    // a window that is still hidden does not count yet. Returning FALSE ends the enumeration at
    // the first match.
    if (process == search.process && std::wstring(windowClass) == search.windowClass && IsWindowVisible(hwnd)) {
        search.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

std::string nameOf(HWND hwnd)
{
    // The property holds a global atom, a number that means the same in each process of the
    // session, where a pointer to the name would be useless here. A window without the property
    // gets an empty name.
    const auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(GetPropW(hwnd, controlNameProperty)));
    if (!atom)
        return {};
    wchar_t name[256] = {};
    const UINT length = GlobalGetAtomNameW(atom, name, 256);
    return toUtf8(std::wstring(name, length));
}

struct NamedSearch {
    std::string name;
    HWND found = nullptr;
};

BOOL CALLBACK findNamed(HWND hwnd, LPARAM parameter)
{
    auto& search = *reinterpret_cast<NamedSearch*>(parameter);
    // The enumeration also descends into the children of children, so controls inside panels are
    // found. The first match wins, which requires names to be unique within a form.
    if (nameOf(hwnd) == search.name) {
        search.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

std::wstring windowText(HWND hwnd)
{
    DWORD_PTR length = 0;
    // The text is fetched by message because GetWindowText does not read a control's text in
    // another process. The results start at 0, so a send that fails yields an empty text.
    SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, patience, &length);
    // One character more for the terminator, which is cut off again below: for "abc" the buffer
    // has 4 characters and the text keeps 3.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, patience,
                        &copied);
    text.resize(copied);
    return text;
}

LPARAM pointAt(HWND hwnd)
{
    RECT area;
    GetClientRect(hwnd, &area);
    // The middle of the client area, in the control's own coordinates, with x in the low word and
    // y in the high one: 75 by 25 gives 37 and 12.
    return MAKELPARAM((area.right - area.left) / 2, (area.bottom - area.top) / 2);
}

// A key's messages, as the keyboard and TranslateMessage make them.
void sendKey(HWND hwnd, WORD virtualKey, wchar_t character)
{
    // The low word is the repeat count, and the scan code starts at bit 16. On release, bit 30
    // says that the key was down and bit 31 that it goes up. Tab, with scan code 0x0F, gives
    // 0x000F0001 and then 0xC00F0001.
    const UINT scan = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    const LPARAM down = 1 | (LPARAM(scan) << 16);
    const LPARAM up = down | (LPARAM(1) << 30) | (LPARAM(1) << 31);
    // A zero leaves out that part: typed text sends characters alone, and Delete sends no
    // character. The sends do not wait, since a handler that opens a message box would otherwise
    // hold the caller until the box is closed.
    if (virtualKey)
        SendNotifyMessageW(hwnd, WM_KEYDOWN, virtualKey, down);
    if (character)
        SendNotifyMessageW(hwnd, WM_CHAR, character, down);
    if (virtualKey)
        SendNotifyMessageW(hwnd, WM_KEYUP, virtualKey, up);
}

} // namespace

int screenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

std::wstring windowsPath(const std::string& path)
{
    using DosName = wchar_t* (*)(const char*);
    // Wine's kernel32 exports this function, Windows' does not; there the pointer is null and the
    // path is merely converted to UTF-16.
    const auto dosName = reinterpret_cast<DosName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (!path.empty() && path[0] == '/' && dosName) {
        if (wchar_t* name = dosName(path.c_str())) {
            std::wstring converted(name);
            // The name was allocated on the process heap for the caller, who has to free it once
            // it is copied.
            HeapFree(GetProcessHeap(), 0, name);
            return converted;
        }
    }
    return toUtf16(path);
}

RenamedCopy::RenamedCopy(const std::string& program, const std::wstring& fileName)
{
    const std::wstring original = windowsPath(program);
    path_ = original.substr(0, original.find_last_of(L'\\') + 1) + fileName;
    made_ = CopyFileW(original.c_str(), path_.c_str(), FALSE);
    if (!made_)
        failure_ = toUtf8(original) + " -> " + toUtf8(path_) + ": error " + std::to_string(GetLastError());
}

RenamedCopy::~RenamedCopy()
{
    if (made_)
        DeleteFileW(path_.c_str());
}

ProgramWindow::ProgramWindow(const std::string& program)
{
    static const bool aware = SetProcessDPIAware();
    (void)aware;
    std::wstring path = windowsPath(program);
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        return;
    Search search{process_.dwProcessId, formWindowClass};
    waitFor([&] {
        EnumWindows(&findTopLevel, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, 60s);
    window_ = search.found;
    if (window_)
        settle();
}

ProgramWindow::~ProgramWindow()
{
    if (!process_.hProcess)
        return;
    // A wait of zero merely asks whether the process still runs. Open boxes go first, because the
    // form is disabled while one is up; a program that then does not end by itself is terminated.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        while (findBox())
            closeErrorBox();
        if (close() < 0)
            TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ProgramWindow::control(const std::string& name) const
{
    // Searched anew at each call, so no handle can go stale between two steps. The result is null
    // when no control has the name.
    NamedSearch search{name};
    EnumChildWindows(window_, &findNamed, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ProgramWindow::caption() const
{
    return toUtf8(windowText(window_));
}

std::string ProgramWindow::text(const std::string& name) const
{
    return toUtf8(windowText(control(name)));
}

std::vector<std::string> ProgramWindow::rows(const std::string& name) const
{
    const HWND list = control(name);
    DWORD_PTR count = 0;
    SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_NORMAL, patience, &count);
    std::vector<std::string> rows;
    for (DWORD_PTR i = 0; i < count; ++i) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(list, LB_GETTEXTLEN, i, 0, SMTO_NORMAL, patience, &length);
        std::wstring row(length + 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(row.data()), SMTO_NORMAL, patience,
                            &copied);
        row.resize(copied);
        rows.push_back(toUtf8(row));
    }
    return rows;
}

bool ProgramWindow::checked(const std::string& name) const
{
    DWORD_PTR state = 0;
    SendMessageTimeoutW(control(name), BM_GETCHECK, 0, 0, SMTO_NORMAL, patience, &state);
    return state == BST_CHECKED;
}

bool ProgramWindow::enabled(const std::string& name) const
{
    return IsWindowEnabled(control(name));
}

namespace {

// One text of a window's client object, as a screen reader asks for it.
std::string accessibleText(HWND hwnd, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*))
{
    static const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    (void)com;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, DWORD(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return {};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::string read;
    if (SUCCEEDED((object->*get)(self, &text)) && text) {
        read = toUtf8(std::wstring(text, SysStringLen(text)));
        SysFreeString(text);
    }
    object->Release();
    return read;
}

struct EntrySearch {
    DWORD process = 0;
    std::vector<HWND> found;
};

BOOL CALLBACK findEntries(HWND hwnd, LPARAM parameter)
{
    auto& search = *reinterpret_cast<EntrySearch*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    const auto exStyle = DWORD(GetWindowLongW(hwnd, GWL_EXSTYLE));
    const bool entry = (exStyle & WS_EX_APPWINDOW) ||
                       (!GetWindow(hwnd, GW_OWNER) && !(exStyle & WS_EX_TOOLWINDOW));
    if (process == search.process && IsWindowVisible(hwnd) && entry)
        search.found.push_back(hwnd);
    return TRUE;
}

} // namespace

std::string ProgramWindow::accessibleName(const std::string& name) const
{
    return accessibleText(control(name), &IAccessible::get_accName);
}

std::string ProgramWindow::accessibleDescription(const std::string& name) const
{
    return accessibleText(control(name), &IAccessible::get_accDescription);
}

std::vector<std::string> ProgramWindow::taskbarEntries() const
{
    EntrySearch search{process_.dwProcessId, {}};
    EnumWindows(&findEntries, reinterpret_cast<LPARAM>(&search));
    std::vector<std::string> texts;
    for (HWND entry : search.found)
        texts.push_back(toUtf8(windowText(entry)));
    return texts;
}

bool ProgramWindow::visible() const
{
    return IsWindowVisible(window_);
}

bool ProgramWindow::active() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(process_.dwThreadId, &info) && info.hwndActive == window_;
}

void ProgramWindow::minimise()
{
    PostMessageW(window_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    waitFor([&] { return !visible(); }, 5s);
    settle();
}

void ProgramWindow::restoreFromTaskbar()
{
    EntrySearch search{process_.dwProcessId, {}};
    EnumWindows(&findEntries, reinterpret_cast<LPARAM>(&search));
    for (HWND entry : search.found)
        PostMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
    waitFor([&] { return visible() && active(); }, 5s);
    settle();
}

std::string ProgramWindow::focused() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // GetFocus would see just the calling thread's focus, so the program's thread is asked
    // instead. The result is empty while none of its windows has the focus, and is the form's own
    // name when the form itself has it.
    if (!GetGUIThreadInfo(process_.dwThreadId, &info) || !info.hwndFocus)
        return {};
    return nameOf(info.hwndFocus);
}

RECT ProgramWindow::bounds(const std::string& name) const
{
    const HWND hwnd = control(name);
    RECT place{};
    GetWindowRect(hwnd, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

SIZE ProgramWindow::clientSizeOf(const std::string& name) const
{
    RECT area{};
    GetClientRect(control(name), &area);
    return {area.right - area.left, area.bottom - area.top};
}

std::vector<std::vector<bool>> ProgramWindow::ink(const std::string& name) const
{
    RECT place{};
    GetWindowRect(control(name), &place);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    const auto shown = pixels(width, height, [&](HDC dc) {
        const HDC screen = GetDC(nullptr);
        BitBlt(dc, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
    std::vector<std::vector<bool>> rows(std::size_t(height), std::vector<bool>(std::size_t(width), false));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[std::size_t(y)][std::size_t(x)] = shown[std::size_t(y) * std::size_t(width) + std::size_t(x)] == 0;
    return rows;
}

RECT ProgramWindow::outerBounds() const
{
    RECT bounds{};
    GetWindowRect(window_, &bounds);
    return bounds;
}

SIZE ProgramWindow::clientSize() const
{
    RECT area{};
    GetClientRect(window_, &area);
    return {area.right - area.left, area.bottom - area.top};
}

SIZE ProgramWindow::systemFrame() const
{
    // An empty rectangle grown by the window's styles is the frame and nothing else. With the
    // classic frame it reaches from -4 to 4 across, which makes a width of 8. FALSE stands for no
    // menu bar.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongW(window_, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongW(window_, GWL_EXSTYLE)));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void ProgramWindow::settle() const
{
    DWORD_PTR ignored = 0;
    // WM_NULL does nothing, but it is answered after the messages sent before it. If a handler has
    // opened a message box, the box's own message loop answers, so this returns although the
    // handler has not.
    SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, patience, &ignored);
}

bool ProgramWindow::waitFor(const std::function<bool()>& condition, std::chrono::milliseconds wait)
{
    const auto end = std::chrono::steady_clock::now() + wait;
    // The condition is tested before the clock, so even a wait of zero tests it once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void ProgramWindow::click(const std::string& name)
{
    const HWND target = control(name);
    const LPARAM at = pointAt(target);
    // Press and release hit the same point inside the control; a button takes a release outside
    // itself as no click. The release carries no button flag, since none is held any more.
    SendNotifyMessageW(target, WM_MOUSEMOVE, 0, at);
    SendNotifyMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendNotifyMessageW(target, WM_LBUTTONUP, 0, at);
    settle();
}

void ProgramWindow::type(const std::string& name, const std::string& text)
{
    // The click gives the field the focus. The selection of the whole text then lets the first
    // character replace it; an empty input has no such character, so Delete removes the old text.
    click(name);
    const HWND field = control(name);
    SendNotifyMessageW(field, EM_SETSEL, 0, -1);
    if (text.empty())
        sendKey(field, VK_DELETE, 0);
    for (wchar_t character : toUtf16(text))
        sendKey(field, 0, character);
    settle();
}

void ProgramWindow::key(WORD virtualKey)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process_.dwThreadId, &info);
    // A key goes where the keyboard would send it: to the focused control, or to the form when
    // nothing has the focus.
    pressKey(info.hwndFocus ? info.hwndFocus : window_, virtualKey);
}

void ProgramWindow::key(WORD virtualKey, const std::string& name)
{
    pressKey(control(name), virtualKey);
}

void ProgramWindow::pressKey(HWND target, WORD virtualKey) const
{
    // Sent messages bypass TranslateMessage, so the character that it would have made is added
    // here. Other keys get 0 and send no character message.
    const wchar_t character = virtualKey == VK_SPACE ? L' '
                              : virtualKey == VK_RETURN ? L'\r'
                              : virtualKey == VK_TAB    ? L'\t'
                                                        : 0;
    sendKey(target, virtualKey, character);
    settle();
}

void ProgramWindow::backTab()
{
    // Shift with Tab needs real input: sent key messages do not change the Shift state that the
    // program reads. SendInput reaches the foreground window, so the form is brought there first,
    // and Shift is held around both halves of Tab.
    const std::string before = focused();
    SetForegroundWindow(window_);
    INPUT keys[4] = {};
    const WORD order[4][2] = {{VK_SHIFT, 0}, {VK_TAB, 0}, {VK_TAB, KEYEVENTF_KEYUP}, {VK_SHIFT, KEYEVENTF_KEYUP}};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i][0];
        keys[i].ki.dwFlags = order[i][1];
    }
    SendInput(4, keys, sizeof(INPUT));
    // Input reaches the program through its queue: the walk is done when the
    // focus has moved.
    waitFor([&] { return focused() != before; }, 5s);
    settle();
}

HWND ProgramWindow::findBox() const
{
    // #32770 is the system's class for dialogs, message boxes included.
    Search search{process_.dwProcessId, L"#32770"};
    EnumWindows(&findTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

namespace {

// The pixels of a part of the screen, or of an icon drawn on a background.
std::vector<std::uint32_t> pixels(int width, int height, const std::function<void(HDC)>& draw)
{
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    draw(memory);
    std::vector<std::uint32_t> bits(std::size_t(width) * std::size_t(height));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks for the rows from the top down, so the first pixel is the upper left
    // one.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // GetDIBits requires that the bitmap is not selected into a device context, so it is taken out
    // before the reading.
    SelectObject(memory, previous);
    GetDIBits(memory, bitmap, 0, UINT(height), bits.data(), &info, DIB_RGB_COLORS);
    // The colours alone: the fourth byte is not a colour, and Wine 10 sets
    // it in a copy of the screen but not in a drawing.
    for (auto& pixel : bits)
        pixel &= 0x00FFFFFFu;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bits;
}

// Whether the static shows the system's icon: its pixels on the screen are
// those of the icon drawn here on the box's background. (An icon's handle
// means nothing in another process.)
bool showsIcon(HWND iconStatic, LPCWSTR icon)
{
    if (!iconStatic)
        return false;
    RECT place;
    GetWindowRect(iconStatic, &place);
    const int side = GetSystemMetrics(SM_CXICON);
    // This copies what the screen shows, so a window lying over the box would spoil the
    // comparison, which demands that all pixels are equal.
    const auto shown = pixels(side, side, [&](HDC dc) {
        const HDC screen = GetDC(nullptr);
        BitBlt(dc, 0, 0, side, side, screen, place.left, place.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
    const auto expected = pixels(side, side, [&](HDC dc) {
        const RECT all{0, 0, side, side};
        FillRect(dc, &all, GetSysColorBrush(COLOR_3DFACE));
        DrawIcon(dc, 0, 0, LoadIconW(nullptr, icon));
    });
    return shown == expected;
}

BOOL CALLBACK collectButton(HWND hwnd, LPARAM parameter)
{
    wchar_t windowClass[16] = {};
    GetClassNameW(hwnd, windowClass, 16);
    if (_wcsicmp(windowClass, L"Button") == 0 && IsWindowVisible(hwnd))
        reinterpret_cast<std::vector<std::string>*>(parameter)->push_back(toUtf8(windowText(hwnd)));
    return TRUE;
}

} // namespace

std::optional<SeenErrorBox> ProgramWindow::errorBox(std::chrono::milliseconds wait) const
{
    HWND box = nullptr;
    if (!waitFor([&] { return (box = findBox()) != nullptr; }, wait))
        return std::nullopt;
    SeenErrorBox seen;
    seen.caption = toUtf8(windowText(box));
    // A message box's text stands in the static of the id 0xFFFF, its icon
    // in the static of the id 0x0440 (0x14 on Windows).
    seen.text = toUtf8(windowText(GetDlgItem(box, 0xFFFF)));
    // The box paints its icon a moment after it appears.
    const HWND icon = GetDlgItem(box, 0x0440) ? GetDlgItem(box, 0x0440) : GetDlgItem(box, 0x14);
    seen.stopIcon = waitFor([&] { return showsIcon(icon, IDI_ERROR); }, std::chrono::seconds(3));
    EnumChildWindows(box, &collectButton, reinterpret_cast<LPARAM>(&seen.buttons));
    seen.windowDisabled = !IsWindowEnabled(window_);
    seen.ownedByWindow = GetWindow(box, GW_OWNER) == window_;
    GetWindowRect(box, &seen.bounds);
    if (const HWND ok = GetDlgItem(box, IDOK))
        GetWindowRect(ok, &seen.okBounds);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &seen.workArea, 0);
    return seen;
}

bool ProgramWindow::closeErrorBox()
{
    const HWND box = findBox();
    if (!box)
        return false;
    const HWND ok = GetDlgItem(box, IDOK);
    if (!ok)
        return false;
    // The button is told that it has the focus before the space bar is pressed and released on it,
    // which presses OK without the mouse.
    SendNotifyMessageW(ok, WM_SETFOCUS, 0, 0);
    sendKey(ok, VK_SPACE, 0);
    const bool gone = waitFor([&] { return !IsWindow(box); });
    // The window is active again, and gives the focus back, a moment after
    // the box has gone.
    waitFor([&] { return !focused().empty(); }, std::chrono::seconds(3));
    settle();
    return gone;
}

long ProgramWindow::close()
{
    // Posted, so that the call returns at once and the wait below has its own limit. The exit code
    // is read after the process has ended; before that it would be the mark of a running one.
    PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return long(code);
}

bool ProgramWindow::saveScreenshot(const std::string& path) const
{
    const RECT bounds = outerBounds();
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height stores the rows from the bottom up, the usual order in a bitmap file, so
    // the pixels can be written out as they lie.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
    SelectObject(memory, previous);
    // Rows are padded to a multiple of four bytes: a width of 489 needs 1467 bytes and takes 1468.
    const DWORD rowBytes = DWORD((width * 3 + 3) & ~3);
    const DWORD imageBytes = rowBytes * DWORD(height);
    BITMAPFILEHEADER file{};
    // The bytes "BM" in little-endian order. The pixels begin after both headers, at 14 + 40 = 54
    // bytes.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + imageBytes;
    info.bmiHeader.biSizeImage = imageBytes;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    // The pixels belong to the bitmap, so they are written before it is deleted.
    out.write(static_cast<const char*>(bits), std::streamsize(imageBytes));
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bool(out);
}
