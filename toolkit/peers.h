#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/extent.h"

// What a backend draws for a control: its peer. The model (TControl and the
// control kinds) keeps every control's state and its rules; it tells the
// peer what to draw, in plain values only: UTF-8 texts, pixels, flags. A peer
// answers only what the platform alone knows (where the keyboard focus is, a
// label's size in the font in use) and reports what the user did through the
// callbacks the model gives it; it never calls a handler itself.
//
// Here stand the base types that every kind's peer shares; each control kind
// declares its own peer interface beside its model class
// (toolkit/controls/<kind>.h), and a backend implements one peer class per
// kind (see backend.h).

// A place and size in pixels, relative to the parent's client area.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    // The control's name, for the backend's own objects (a Qt object name, a
    // page element's id).
    virtual void setName(const std::string& name) = 0;
    // Places the control on its parent's client area and shows it.
    virtual void setParent(ControlPeer& parent) = 0;

    virtual void setBounds(const Bounds& bounds) = 0;
    // The control's own flags; the model decides what its parents make of them.
    virtual void setEnabled(bool on) = 0;
    virtual void setVisible(bool on) = 0;

    virtual bool hasFocus() const = 0;
    // Gives the control the keyboard focus.
    virtual void focus() = 0;

    virtual void setAccessibleName(const std::string& name) = 0;
    virtual void setAccessibleDescription(const std::string& description) = 0;
};

// A control that shows a caption: a window's title, a button's text.
class CaptionPeer : public ControlPeer {
public:
    virtual void setCaption(const std::string& caption) = 0;
};

// A field the user types into: it reports every change the user makes.
class TextPeer : public ControlPeer {
public:
    // Sets the text without calling edited.
    virtual void setText(const std::string& text) = 0;
    // Called after the user changed the text, with the whole new one.
    std::function<void(const std::string& text)> edited;
};

// The background colours a window may have.
enum class WindowColor { buttonFace, window };

// A window's font as the model has resolved it: a family, the pixel height
// of its characters (negative as the platform writes it), and whether it is
// the classic dialog font, which a backend draws by its own stand-in where
// the platform lacks it.
struct WindowFont {
    std::string family;
    int height = 0;
    bool classic = false;
};

class FormPeer : public CaptionPeer {
public:
    // A window's bounds are its outer frame's place on the screen and size;
    // the backend fits its client area inside the desktop's frame.
    virtual void setColor(WindowColor color) = 0;
    virtual void setFont(const WindowFont& font) = 0;
    virtual void show() = 0;
    // True while one of the window's controls has the keyboard focus.
    virtual bool hasFocusedControl() const = 0;
    // The order in which the Tab key walks the window's controls, each with
    // whether it takes input now (enabled and shown, its parents as well).
    // The model hands it again whenever one of these changes.
    struct TabStop {
        ControlPeer* peer = nullptr;
        bool takesInput = true;
    };
    virtual void setTabSequence(const std::vector<TabStop>& sequence) = 0;
    // Called each time the window is shown, before it is drawn.
    std::function<void()> shown;
    // Called when the user presses Tab in the window (backwards: with
    // Shift), on a platform that does not walk the sequence above itself;
    // the model then gives the focus to the next control.
    std::function<void(bool backwards)> tabPressed;
};
