#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "toolkit/win32/utf16.h"

// Drives a program's window from another process, as a user and a screen
// reader would, through the window's own Win32 messages: it starts the
// program, finds its window by the toolkit's window class
// (toolkit/win32/controlname.h) and its controls by the names their windows
// carry, reads texts, rows, check marks, the enabled state and the focus,
// clicks with the left mouse button and presses keys on the control under
// them, and reads and closes the error box.
//
// The mouse's and the keyboard's messages go to the control in the order a
// real click or key press sends them, without waiting for the program (as
// input does: a click that opens a modal box would otherwise wait for the
// box); each action then waits until the program has taken them, or has
// opened a modal box on the way.

// What the error box showed.
struct SeenErrorBox {
    std::string caption;
    std::string text;
    bool stopIcon = false;
    std::vector<std::string> buttons;
    // Whether the program's window takes no input while the box is open.
    bool windowDisabled = false;
    // Whether the box belongs to the program's window.
    bool ownedByWindow = false;
    // The box's and its OK button's places on the screen, and the screen's
    // work area.
    RECT bounds{};
    RECT okBounds{};
    RECT workArea{};
};

class ProgramWindow {
public:
    // Starts the program (a path of this machine; under Wine a Unix path
    // serves) in the driver's environment, and waits for its window. (Wine
    // takes the locale from the environment it was started in, not from
    // the one a program hands its child.)
    explicit ProgramWindow(const std::string& program);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    bool started() const noexcept { return window_ != nullptr; }
    HWND window() const noexcept { return window_; }
    // The window of the control of that name; null if it has none.
    HWND control(const std::string& name) const;

    std::string caption() const;
    std::string text(const std::string& name) const;
    std::vector<std::string> rows(const std::string& name) const;
    bool checked(const std::string& name) const;
    bool enabled(const std::string& name) const;
    // The name and the description a screen reader reads for the control
    // (its client object's accName and accDescription, through the system's
    // accessibility).
    std::string accessibleName(const std::string& name) const;
    std::string accessibleDescription(const std::string& name) const;
    // The texts of the program's entries on the taskbar and in Alt+Tab: its
    // visible top-level windows that have no owner and are no tool windows,
    // or that ask for an entry (WS_EX_APPWINDOW).
    std::vector<std::string> taskbarEntries() const;
    // Whether the window is shown, and whether it is the active one.
    bool visible() const;
    bool active() const;
    // The window's minimise box clicked; the program's entry on the taskbar
    // clicked to restore it.
    void minimise();
    void restoreFromTaskbar();
    // The name of the control with the keyboard focus, the window's own name
    // when the window itself has it, empty when neither has.
    std::string focused() const;
    // The control's place and size in its parent's client area, and the
    // size of its own client area.
    RECT bounds(const std::string& name) const;
    SIZE clientSizeOf(const std::string& name) const;
    // Which pixels of the control's window (its frame included) the screen
    // shows in the text colour (black), row by row.
    std::vector<std::vector<bool>> ink(const std::string& name) const;
    // The window's outer place and size, and its client area's size.
    RECT outerBounds() const;
    SIZE clientSize() const;
    // The frame that the system computes for the window's styles (width:
    // both sides together; height: title bar and both edges together).
    SIZE systemFrame() const;

    // A left click in the middle of the control.
    void click(const std::string& name);
    // A click into the field, its whole text selected, then the text typed
    // character by character; an empty text deletes what was there.
    void type(const std::string& name, const std::string& text);
    // A key pressed and released on the control with the focus (Tab,
    // Space, Enter...).
    void key(WORD virtualKey);
    // A key pressed and released on the control of that name.
    void key(WORD virtualKey, const std::string& name);
    // Shift+Tab, from the keyboard itself (the program reads Shift's state).
    void backTab();

    // The program's error box, waited for up to the time given; read, not
    // closed.
    std::optional<SeenErrorBox> errorBox(std::chrono::milliseconds wait = std::chrono::seconds(10)) const;
    // Presses the box's OK button with Space, as a user does, and waits until
    // it has gone and the window has the focus again.
    bool closeErrorBox();

    // Waits until the program has taken every message sent so far.
    void settle() const;
    // Waits until the condition holds, checking it every few milliseconds.
    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds wait = std::chrono::seconds(10));

    // Closes the window as a user does and answers the program's exit code,
    // or -1 when it did not end.
    long close();

    // The window (its frame included) as a 24-bit BMP file.
    bool saveScreenshot(const std::string& path) const;

private:
    HWND findBox() const;
    void pressKey(HWND target, WORD virtualKey) const;

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// The DPI of the screen, as a program aware of it sees it (the driver is
// one: it reads the program's windows in the screen's own pixels).
int screenDpi();

// A path as Windows names it; under Wine a Unix path becomes its drive's
// path.
std::wstring windowsPath(const std::string& path);

// A copy of the program under another file name in the same folder, for a
// test that starts it so; the copy goes with the object.
class RenamedCopy {
public:
    RenamedCopy(const std::string& program, const std::wstring& fileName);
    ~RenamedCopy();
    RenamedCopy(const RenamedCopy&) = delete;
    RenamedCopy& operator=(const RenamedCopy&) = delete;

    bool made() const noexcept { return made_; }
    // The copy's path, or what went wrong.
    std::string path() const { return toUtf8(path_); }
    std::string failure() const { return failure_; }

private:
    std::wstring path_;
    std::string failure_;
    bool made_ = false;
};
