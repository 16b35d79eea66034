#pragma once

#include <functional>
#include <string>
#include <vector>

// What a backend draws for a control: its peer. The model (TControl and the
// control kinds) keeps the rules and talks to its peer in plain values only:
// UTF-8 texts, pixels, flags. A peer reports what the user did through the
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

    virtual Bounds bounds() const = 0;
    virtual void setBounds(const Bounds& bounds) = 0;
    // Whether the control takes input; false also while its parent takes none.
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool on) = 0;
    // The control's own visibility: a hidden parent does not count.
    virtual bool visible() const = 0;
    virtual void setVisible(bool on) = 0;

    virtual bool hasFocus() const = 0;
    // Gives the control the keyboard focus.
    virtual void focus() = 0;

    virtual std::string accessibleName() const = 0;
    virtual void setAccessibleName(const std::string& name) = 0;
    virtual std::string accessibleDescription() const = 0;
    virtual void setAccessibleDescription(const std::string& description) = 0;
};

// A control that shows a caption: a window's title, a button's text.
class CaptionPeer : public ControlPeer {
public:
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
};

class ButtonPeer : public CaptionPeer {
public:
    // Called for a click, and for Space or Enter while the button has the focus.
    std::function<void()> clicked;
};

class CheckBoxPeer : public CaptionPeer {
public:
    virtual bool checked() const = 0;
    // Sets the state without calling toggled.
    virtual void setChecked(bool on) = 0;
    // Called after the user changed the state.
    std::function<void()> toggled;
};

class EditPeer : public ControlPeer {
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string text) = 0;
};

class LabelPeer : public CaptionPeer {
public:
    // The control the label names: assistive technology then names that
    // control by the label's caption, now and whenever the caption changes.
    virtual void setFocusControl(ControlPeer& control) = 0;
};

class ListBoxPeer : public ControlPeer {
public:
    virtual void clear() = 0;
    virtual void addItem(const std::string& text) = 0;
    virtual int count() const = 0;
    virtual std::string item(int index) const = 0;
    // Pixels per row, for the rows there are and those still to come.
    virtual void setItemHeight(int height) = 0;
};

class MemoPeer : public ControlPeer {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    // With a horizontal bar, lines are not wrapped.
    virtual void setScrollBars(bool horizontal, bool vertical) = 0;
};

class PanelPeer : public CaptionPeer {};

class FormPeer : public CaptionPeer {
public:
    // A window's bounds are its outer frame's place on the screen and size;
    // its width and height as read are those of its client area.
    //
    // The colours a description may name: "clBtnFace", "clWindow".
    virtual void setColor(const std::string& color) = 0;
    // The font of the window's controls: a family and the pixel height of its
    // characters, negative as the platform writes it.
    virtual void setFont(const std::string& family, int height) = 0;
    virtual void show() = 0;
    // True while one of the window's controls has the keyboard focus.
    virtual bool hasFocusedControl() const = 0;
    // The order in which the Tab key walks the window's controls.
    virtual void setTabSequence(const std::vector<ControlPeer*>& sequence) = 0;
    // The whole description has been applied: the bounds set are final.
    virtual void descriptionApplied() {}
    // Called each time the window is shown, before it is drawn.
    std::function<void()> shown;
};
