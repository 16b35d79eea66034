#include "toolkit/control.h"

#include "core/errors.h"
#include "toolkit/handlercall.h"

TControl::TControl(TComponent* owner, std::unique_ptr<ControlPeer> peer)
    : TComponent(owner), peer_(std::move(peer))
{
    publish("left", &TControl::left, &TControl::setLeft);
    publish("top", &TControl::top, &TControl::setTop);
    publish("width", &TControl::width, &TControl::setWidth);
    publish("height", &TControl::height, &TControl::setHeight);
    publish("enabled", &TControl::enabled, &TControl::setEnabled);
    publish("visible", &TControl::visible, &TControl::setVisible);
    publish("tabOrder", &TControl::tabOrder, &TControl::setTabOrder);
    publish("accessibleName", &TControl::accessibleName, &TControl::setAccessibleName);
    publish("accessibleDescription", &TControl::accessibleDescription,
            &TControl::setAccessibleDescription);
}

// The peer goes with the control; a backend's own objects that its parent
// already took along are no concern of the model.
TControl::~TControl() = default;

void TControl::nameChanged()
{
    peer_->setName(name());
}

void TControl::setParentControl(TControl* parent)
{
    parent_ = parent;
    if (parent && parent->holdsControls()) {
        peer_->setParent(parent->peer());
        contentMeasureChanged();
    }
}

TControl& TControl::window()
{
    TControl* control = this;
    while (control->parent_)
        control = control->parent_;
    return *control;
}

// Each of these takes the other three values from bounds_, as set, rather than from the virtual
// bounds(). A label set 20 wide but drawn 50 wide thus keeps 20 when only its left changes.
void TControl::setLeft(int left) { setBounds(left, bounds_.top, bounds_.width, bounds_.height); }
void TControl::setTop(int top) { setBounds(bounds_.left, top, bounds_.width, bounds_.height); }
void TControl::setWidth(int width) { setBounds(bounds_.left, bounds_.top, width, bounds_.height); }
void TControl::setHeight(int height) { setBounds(bounds_.left, bounds_.top, bounds_.width, height); }

void TControl::setBounds(int left, int top, int width, int height)
{
    bounds_ = {left, top, width, height};
    peer_->setBounds(bounds());
}

void TControl::resendBounds()
{
    peer_->setBounds(bounds());
}

void TControl::setEnabled(bool on)
{
    // A control that is disabled while it has the keyboard focus hands the
    // focus to its window, not on to the next control; enabling it again does
    // not bring the focus back.
    if (!on && peer_->hasFocus())
        window().peer().focus();
    enabled_ = on;
    peer_->setEnabled(on);
    enabledChanged();
    tabStopsChanged();
}

void TControl::setVisible(bool on)
{
    visible_ = on;
    peer_->setVisible(on);
    tabStopsChanged();
}

bool TControl::takesInput() const
{
    // A window's own flags do not count: it is shown when it is drawn.
    for (const TControl* c = this; c->parent_; c = c->parent_)
        if (!c->enabled_ || !c->visible_)
            return false;
    return true;
}

void TControl::setTabOrder(int order)
{
    tabOrder_ = order;
    tabStopsChanged();
}

void TControl::tabStopsChanged()
{
    // The search goes up the owners, not the parents, and skips those that are not controls. Only
    // the first control found is told.
    for (TComponent* c = owner(); c; c = c->owner())
        if (auto* control = dynamic_cast<TControl*>(c)) {
            control->tabOrderChanged();
            break;
        }
}

void TControl::setAccessibleName(const std::string& name)
{
    accessibleName_ = name;
    peer_->setAccessibleName(name);
}

void TControl::setAccessibleDescription(const std::string& description)
{
    accessibleDescription_ = description;
    peer_->setAccessibleDescription(description);
}

void TControl::publishEvent(std::string name)
{
    // Publishing a name again leaves an existing binding alone, as emplace does not overwrite.
    events_.emplace(std::move(name), nullptr);
}

std::string unknownEventMessage(std::string_view event, const std::string& component)
{
    return "Ereignis " + std::string(event) + " existiert nicht in " + component;
}

void TControl::bindEvent(std::string_view event, std::function<void()> handler)
{
    auto it = events_.find(event);
    if (it == events_.end())
        throw DescriptionError(unknownEventMessage(event, name()));
    it->second = std::move(handler);
}

void TControl::fire(std::string_view event) const
{
    auto it = events_.find(event);
    if (it != events_.end() && it->second)
        callHandler(it->second);
}

TCaptionedControl::TCaptionedControl(TComponent* owner, std::unique_ptr<CaptionPeer> peer)
    : TControl(owner, std::move(peer))
{
    publish("caption", &TCaptionedControl::caption, &TCaptionedControl::setCaption);
}

void TCaptionedControl::setCaption(const std::string& caption)
{
    caption_ = caption;
    peerAs<CaptionPeer>().setCaption(caption);
    contentMeasureChanged();
}
