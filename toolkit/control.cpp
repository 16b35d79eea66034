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
    if (parent && parent->holdsControls())
        peer_->setParent(parent->peer());
}

TControl& TControl::window()
{
    TControl* control = this;
    while (control->parent_)
        control = control->parent_;
    return *control;
}

int TControl::left() const { return peer_->bounds().left; }
int TControl::top() const { return peer_->bounds().top; }
int TControl::width() const { return peer_->bounds().width; }
int TControl::height() const { return peer_->bounds().height; }
void TControl::setLeft(int left) { setBounds(left, top(), width(), height()); }
void TControl::setTop(int top) { setBounds(left(), top, width(), height()); }
void TControl::setWidth(int width) { setBounds(left(), top(), width, height()); }
void TControl::setHeight(int height) { setBounds(left(), top(), width(), height); }

void TControl::setBounds(int left, int top, int width, int height)
{
    peer_->setBounds({left, top, width, height});
}

bool TControl::enabled() const { return peer_->enabled(); }
void TControl::setEnabled(bool on)
{
    // A control that is disabled while it has the keyboard focus hands the
    // focus to its window, not on to the next control; enabling it again does
    // not bring the focus back.
    if (!on && peer_->hasFocus())
        window().peer().focus();
    peer_->setEnabled(on);
}

bool TControl::visible() const { return peer_->visible(); }
void TControl::setVisible(bool on) { peer_->setVisible(on); }

void TControl::setTabOrder(int order)
{
    tabOrder_ = order;
    for (TComponent* c = owner(); c; c = c->owner())
        if (auto* control = dynamic_cast<TControl*>(c)) {
            control->tabOrderChanged();
            break;
        }
}

std::string TControl::accessibleName() const { return peer_->accessibleName(); }
void TControl::setAccessibleName(const std::string& name) { peer_->setAccessibleName(name); }
std::string TControl::accessibleDescription() const { return peer_->accessibleDescription(); }
void TControl::setAccessibleDescription(const std::string& description)
{
    peer_->setAccessibleDescription(description);
}

void TControl::publishEvent(std::string name)
{
    events_.emplace(std::move(name), nullptr);
}

bool TControl::hasEvent(std::string_view event) const
{
    return events_.find(event) != events_.end();
}

void TControl::bindEvent(std::string_view event, std::function<void()> handler)
{
    auto it = events_.find(event);
    if (it == events_.end())
        throw DescriptionError("Ereignis " + std::string(event) + " existiert nicht in " +
                               name());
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

std::string TCaptionedControl::caption() const
{
    return peerAs<CaptionPeer>().caption();
}

void TCaptionedControl::setCaption(const std::string& caption)
{
    peerAs<CaptionPeer>().setCaption(caption);
}
