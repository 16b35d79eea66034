#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/component.h"
#include "toolkit/peers.h"

// A visible component, drawn by its peer (see peers.h), placed on a parent
// control (a window or a panel). The control keeps its state itself; the
// peer only draws it. Published properties: left, top, width,
// height (pixels, relative to the parent's client area), enabled (a control
// disabled while it has the focus hands the focus to its window), visible and
// tabOrder (its place in the keyboard order among the controls of the same
// parent; lower first, then creation order), accessibleName and
// accessibleDescription (what a screen reader says for a control that no
// label names; nothing on the screen changes).
//
// A control also has events (OnClick, OnShow...): a description binds them to
// a handler of the window by name, and the control runs the handler through
// callHandler when the event happens.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, std::unique_ptr<ControlPeer> peer);
    ~TControl() override;

    // What draws the control; a backend reaches its own objects through it.
    ControlPeer& peer() const noexcept { return *peer_; }
    // Whether controls can sit on this one (a window, a panel).
    virtual bool holdsControls() const { return false; }
    // Whether the control can take the keyboard focus at all.
    virtual bool takesFocus() const { return true; }
    // The control this one sits on; null for a window.
    TControl* parentControl() const noexcept { return parent_; }
    void setParentControl(TControl* parent);
    // The window the control sits on, itself for a window.
    TControl& window();

    // The place and size as set; a kind that grows to its content (a label)
    // answers with the size it is drawn in, which is what its peer is given.
    virtual Bounds bounds() const { return bounds_; }
    int left() const { return bounds().left; }
    int top() const { return bounds().top; }
    int width() const { return bounds().width; }
    int height() const { return bounds().height; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);
    // Runs when what the platform measures the control's content by (its
    // caption, its font, its parent's font) may have changed: a kind that
    // grows to its content grows anew (resendBounds).
    virtual void contentMeasureChanged() {}

    // The control's own flags, as set.
    bool enabled() const noexcept { return enabled_; }
    void setEnabled(bool on);
    bool visible() const noexcept { return visible_; }
    void setVisible(bool on);
    // Whether the control takes input now: enabled and visible, and so are
    // the parents it sits on.
    bool takesInput() const;
    int tabOrder() const noexcept { return tabOrder_; }
    void setTabOrder(int order);
    // Gives the control the focus as the Tab key does; a kind that does more
    // then (a field selects its text) overrides it.
    virtual void focusByTab() { peer_->focus(); }

    std::string accessibleName() const { return accessibleName_; }
    void setAccessibleName(const std::string& name);
    std::string accessibleDescription() const { return accessibleDescription_; }
    void setAccessibleDescription(const std::string& description);

    // Binds an event to a handler. An event this control does not have fails
    // with a DescriptionError that says so (unknownEventMessage).
    void bindEvent(std::string_view event, std::function<void()> handler);

    // Runs once a whole description has been applied, so that a control can
    // refer to controls declared after it.
    virtual void loaded() {}

protected:
    // The peer as the kind's own peer class.
    template <typename Peer>
    Peer& peerAs() const noexcept
    {
        return static_cast<Peer&>(*peer_);
    }
    void nameChanged() override;
    // Runs when the tab order, or whether it takes input, of one of the
    // controls this one owns changed.
    virtual void tabOrderChanged() {}
    // Ends the peer now, for a kind whose peer refers to the kind's own
    // members (a field's text): its destructor calls it before they go.
    void endPeer() noexcept { peer_.reset(); }
    // Hands the peer the bounds again, as bounds() answers them now.
    void resendBounds();
    // Runs after the control's own enabled flag was set.
    virtual void enabledChanged() {}
    // Declares an event that descriptions may bind.
    void publishEvent(std::string name);
    // Runs the handler bound to the event, if any, through callHandler.
    void fire(std::string_view event) const;

private:
    // Tells the window that the Tab key's walk may have changed.
    void tabStopsChanged();

    std::unique_ptr<ControlPeer> peer_;
    TControl* parent_ = nullptr;
    Bounds bounds_;
    bool enabled_ = true;
    bool visible_ = true;
    int tabOrder_ = -1;
    std::string accessibleName_;
    std::string accessibleDescription_;
    std::map<std::string, std::function<void()>, std::less<>> events_;
};

// The message for an event that a component does not have.
std::string unknownEventMessage(std::string_view event, const std::string& component);

// A control with a caption: a window's title, the text of a button, a check
// box, a label or a panel. Published: caption.
class TCaptionedControl : public TControl {
public:
    TCaptionedControl(TComponent* owner, std::unique_ptr<CaptionPeer> peer);

    std::string caption() const { return caption_; }
    void setCaption(const std::string& caption);

private:
    std::string caption_;
};
