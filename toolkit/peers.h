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
// A backend implements one peer class per control kind (see backend.h).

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

class ButtonPeer : public CaptionPeer {
public:
    // Called for a click, and for Space or Enter while the button has the focus.
    std::function<void()> clicked;
};

class CheckBoxPeer : public CaptionPeer {
public:
    // Sets the state without calling toggled.
    virtual void setChecked(bool on) = 0;
    // Called after the user changed the state, with the new one.
    std::function<void(bool on)> toggled;
};

// A field the user types into: it reports every change the user makes.
class TextPeer : public ControlPeer {
public:
    // Sets the text without calling edited.
    virtual void setText(const std::string& text) = 0;
    // Called after the user changed the text, with the whole new one.
    std::function<void(const std::string& text)> edited;
};

class EditPeer : public TextPeer {
public:
    // Selects the whole text, so that typing replaces it.
    virtual void selectAll() = 0;
    // Whether the field lays out a text of any length quickly. One that does
    // not (it lays out its whole text on every change) is given only the
    // beginning of a long text while the user cannot edit it (textbeginning.h).
    virtual bool showsWholeText() const { return true; }
    // A peer that shows the whole text is handed the model's own string in
    // setText: it stays, holding the field's text, until the next setText or
    // the peer's end, so the peer draws from it and keeps no copy.
};

class LabelPeer : public CaptionPeer {
public:
    // The control the label names: assistive technology then names that
    // control by the label's caption, now and whenever the caption changes.
    virtual void setFocusControl(ControlPeer& control) = 0;
    // The room its caption takes in the font the window really uses.
    virtual Extent fittedSize() const = 0;
};

class ListBoxPeer : public ControlPeer {
public:
    virtual void clear() = 0;
    // Adds a row of itemHeight pixels, the list's row height, for a platform
    // that sizes its rows one by one.
    virtual void addItem(const std::string& text, int itemHeight) = 0;
    // Pixels per row, for the rows there are (and, on a platform whose list
    // keeps one height for all its rows, those still to come).
    virtual void setItemHeight(int height) = 0;
};

// The scroll bars a memo shows.
enum class ScrollBars { none, horizontal, vertical, both };
constexpr bool hasHorizontalBar(ScrollBars bars) noexcept
{
    return bars == ScrollBars::horizontal || bars == ScrollBars::both;
}
constexpr bool hasVerticalBar(ScrollBars bars) noexcept
{
    return bars == ScrollBars::vertical || bars == ScrollBars::both;
}

class MemoPeer : public TextPeer {
public:
    // With a horizontal bar, lines are not wrapped.
    virtual void setScrollBars(ScrollBars bars) = 0;
};

class PanelPeer : public CaptionPeer {};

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
