#include "toolkit/win32/backend.h"

#include <algorithm>

#include "toolkit/win32/applicationwindow.h"
#include "toolkit/win32/formwindow.h"
#include "toolkit/win32/utf16.h"

// Each kind's create method stands in its peer's file (buttonpeer.cpp...);
// the window's stands here, which includes the window's unit, so that the
// window's unit need not include this one.
std::unique_ptr<FormPeer> Win32Backend::createForm()
{
    return std::make_unique<FormWindow>(applicationWindow().handle());
}

Win32Backend::Win32Backend() = default;
Win32Backend::~Win32Backend() = default;

ApplicationWindow& Win32Backend::applicationWindow()
{
    if (!applicationWindow_)
        applicationWindow_ = std::make_unique<ApplicationWindow>();
    return *applicationWindow_;
}

void Win32Backend::showErrorBox(const std::string& caption, const std::string& message)
{
    // The active window, or the main window while the taskbar's entry is
    // active (it has no size: a box over it would disable nothing that a
    // user sees).
    HWND owner = GetActiveWindow();
    if (applicationWindow_ && owner == applicationWindow_->handle())
        owner = nullptr;
    if (!owner && mainWindow_ && IsWindowVisible(mainWindow_))
        owner = mainWindow_;
    // The box's text is shown as it stands: a message box reads no markup and
    // no "&" as a key's sign.
    MessageBoxW(owner, toUtf16(message).c_str(), toUtf16(caption).c_str(),
                MB_OK | MB_ICONERROR | (owner ? MB_APPLMODAL : MB_TASKMODAL));
}

void Win32Backend::run(FormPeer& mainWindow)
{
    auto& window = dynamic_cast<FormWindow&>(mainWindow);
    mainWindow_ = window.handle();
    applicationWindow().setMainWindow(mainWindow_);
    window.endProgramOnClose();
    mainWindow.show();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    mainWindow_ = nullptr;
    applicationWindow().setMainWindow(nullptr);
}

std::string Win32Backend::executablePath() const
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // The title rule takes the part after the last "/"; no Windows file
    // name holds one, so the path keeps its meaning.
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return toUtf8(path);
}

std::string Win32Backend::lowerCase(const std::string& text) const
{
    const std::wstring wide = toUtf16(text);
    if (wide.empty())
        return {};
    const int size = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.data(), int(wide.size()), nullptr, 0,
                                   nullptr, nullptr, 0);
    std::wstring lower(std::size_t(size), L'\0');
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.data(), int(wide.size()), lower.data(), size, nullptr,
                  nullptr, 0);
    return toUtf8(lower);
}
