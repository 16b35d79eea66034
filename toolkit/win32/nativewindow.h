#pragma once

#include <string>

#include <windows.h>

#include "toolkit/peers.h"
#include "toolkit/win32/accessibleobject.h"
#include "toolkit/win32/dpi.h"

// What every Win32 peer is: one window, a standard control (BUTTON, EDIT,
// LISTBOX, STATIC) or one of the toolkit's own classes (a window, a panel).
// Each is subclassed, so that its messages pass here first: the control's
// notifications to its parent, its keys, its destruction.
//
// Exceptions never leave a window procedure: a handler's errors are caught
// where the model calls it (handlercall.h), and anything else that escapes
// ends the program there, since unwinding through the system's frames is
// undefined.
class NativeWindow {
public:
    NativeWindow() = default;
    virtual ~NativeWindow();
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;

    HWND handle() const noexcept { return hwnd_; }

    // A notification the control sent its parent (WM_COMMAND's code).
    virtual void command(WORD) {}
    // A message for the window, before its class's own procedure; answers
    // true with the result when it handled the message itself.
    virtual bool message(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
    // A window's or panel's background, a system colour index.
    virtual int backgroundColor() const;
    // A window remembers the control that had the focus last, to give it
    // back when the window is activated again.
    virtual void keepFocus(HWND) {}
    // The Tab key pressed in the window: a window reports it to the model,
    // which moves the focus along its tab sequence, and answers true.
    virtual bool tabKey(bool) { return false; }
    // The window's screen has another DPI (dpi.h): the control takes its
    // place and size anew.
    virtual void rescale() {}

    // The control's name, carried by its window (controlname.h).
    void setWindowName(const std::string& name);
    // What a screen reader reads for the control (accessibleobject.h): the
    // name and description the model gives it, and the caption of the label
    // that names it, read where the control has no name of its own.
    void setAccessibleName(const std::string& name);
    void setAccessibleDescription(const std::string& description);
    void setLabelCaption(const std::string& caption);

protected:
    // Makes the window: a control as a hidden child of the parking window
    // until the model names its parent; a window (child false) on its own,
    // owned by the owner given.
    void create(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0, bool child = true,
                HWND owner = nullptr);
    // Makes it again in the same place with other styles (what a standard
    // control takes only when it is made): its text, bounds, state and font
    // carry over.
    void recreate(DWORD style, DWORD exStyle);
    // The class's own handling of a message.
    LRESULT original(UINT msg, WPARAM wParam, LPARAM lParam);

    // The window's whole text, in UTF-8.
    std::string windowText() const;
    void setWindowText(const std::string& text);

private:
    // Ties the window to this peer; a standard control is subclassed.
    void attach(HWND hwnd, WNDPROC classProcedure);
    static LRESULT CALLBACK procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK toolkitClassProcedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT dispatch(UINT msg, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    WNDPROC original_ = nullptr;
    ATOM name_ = 0;
    std::wstring accessibleName_;
    std::wstring accessibleDescription_;
    std::wstring labelCaption_;
};

// The peer behind a window, if it is one of the toolkit's.
NativeWindow* nativeWindowOf(HWND hwnd);
// The peer of a control as its native window.
NativeWindow& nativeWindowOf(ControlPeer& peer);

// Gives the window the keyboard focus. While its top-level window is hidden
// (the window is being shown for the first time), the window remembers it
// and gives the focus when it is activated.
void focusWindow(HWND hwnd);

// A peer of the kind's interface (<Kind>Peer) on one native window: the
// control's common part done once.
template <typename Interface>
class NativePeer : public Interface, public NativeWindow {
public:
    void setName(const std::string& name) override { setWindowName(name); }
    void setParent(ControlPeer& parent) override
    {
        SetParent(handle(), nativeWindowOf(parent).handle());
        // The parent's font, as a dialog's controls take their dialog's.
        SendMessageW(handle(), WM_SETFONT, SendMessageW(GetParent(handle()), WM_GETFONT, 0, 0), FALSE);
        // In the pixels of the parent's screen.
        place();
        ShowWindow(handle(), SW_SHOWNA);
    }
    // The described bounds, in the pixels of the window's screen (dpi.h).
    void setBounds(const Bounds& b) override
    {
        described_ = b;
        place();
    }
    void rescale() override { place(); }
    void setEnabled(bool on) override { EnableWindow(handle(), on); }
    void setVisible(bool on) override { ShowWindow(handle(), on ? SW_SHOWNA : SW_HIDE); }
    bool hasFocus() const override { return GetFocus() == handle(); }
    void focus() override { focusWindow(handle()); }
    void setAccessibleName(const std::string& name) override { NativeWindow::setAccessibleName(name); }
    void setAccessibleDescription(const std::string& description) override
    {
        NativeWindow::setAccessibleDescription(description);
    }

protected:
    // Puts the window where the described bounds say, at its screen's DPI.
    virtual void place()
    {
        const Bounds b = scaled(described_, windowDpi(handle()));
        SetWindowPos(handle(), nullptr, b.left, b.top, b.width, b.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    Bounds described_;
};

// The peer of a control whose window text is its caption.
template <typename Interface>
class CaptionNativePeer : public NativePeer<Interface> {
public:
    void setCaption(const std::string& caption) override { this->setWindowText(caption); }
};
