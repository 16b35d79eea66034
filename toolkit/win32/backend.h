#pragma once

#include <memory>

#include <windows.h>

#include "toolkit/backend.h"

class ApplicationWindow;

// The Windows backend: plain Win32 controls as peers, the program's own
// message loop, the error box as a MessageBoxW. Win32Application
// (application.h) installs it.
class Win32Backend : public Backend {
public:
    Win32Backend();
    ~Win32Backend() override;

    // Each in the kind's own peer file (buttonpeer.cpp...).
    std::unique_ptr<FormPeer> createForm() override;
    TOOLKIT_CONTROL_KINDS(TOOLKIT_OVERRIDE_PEER_MAKER)

    // A MessageBoxW, modal to the active window; returns when the user has
    // confirmed.
    void showErrorBox(const std::string& caption, const std::string& message) override;
    // Shows the main window and runs the message loop until it is closed.
    void run(FormPeer& mainWindow) override;
    // The executable's path (GetModuleFileNameW), with "/" between its parts.
    std::string executablePath() const override;
    // By the system's case tables (LCMapStringEx).
    std::string lowerCase(const std::string& text) const override;

private:
    // The program's entry on the taskbar, which owns its windows; made with
    // the first window, when the application title is known.
    ApplicationWindow& applicationWindow();

    std::unique_ptr<ApplicationWindow> applicationWindow_;
    HWND mainWindow_ = nullptr;
};
