#include "toolkit/control.h"

#include "core/errors.h"
#include "toolkit/form.h"
#include "toolkit/handlercall.h"

TControl::TControl(TComponent* owner, QWidget* widget) : TComponent(owner), widget_(widget)
{
    publishInt("left", [this] { return left(); },
               [this](std::int64_t v) { setBounds(int(v), top(), width(), height()); });
    publishInt("top", [this] { return top(); },
               [this](std::int64_t v) { setBounds(left(), int(v), width(), height()); });
    publishInt("width", [this] { return width(); },
               [this](std::int64_t v) { setBounds(left(), top(), int(v), height()); });
    publishInt("height", [this] { return height(); },
               [this](std::int64_t v) { setBounds(left(), top(), width(), int(v)); });
    publishBool("enabled", [this] { return enabled(); }, [this](bool v) { setEnabled(v); });
    publishBool("visible", [this] { return visible(); }, [this](bool v) { setVisible(v); });
    publishInt("tabOrder", [this] { return tabOrder(); },
               [this](std::int64_t v) { setTabOrder(int(v)); });
    publishString("accessibleName", [this] { return widget_->accessibleName().toStdString(); },
                  [this](const std::string& v) { widget_->setAccessibleName(QString::fromStdString(v)); });
    publishString("accessibleDescription",
                  [this] { return widget_->accessibleDescription().toStdString(); },
                  [this](const std::string& v) {
                      widget_->setAccessibleDescription(QString::fromStdString(v));
                  });
}

TControl::~TControl()
{
    // The widget may already be gone with its Qt parent.
    delete widget_.data();
}

void TControl::nameChanged()
{
    widget_->setObjectName(QString::fromStdString(name()));
}

void TControl::setParentControl(TControl* parent)
{
    parent_ = parent;
    if (parent && parent->containerWidget())
        widget_->setParent(parent->containerWidget());
    widget_->show();
}

int TControl::left() const { return widget_->x(); }
int TControl::top() const { return widget_->y(); }
int TControl::width() const { return widget_->width(); }
int TControl::height() const { return widget_->height(); }

void TControl::setBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, width, height);
}

bool TControl::enabled() const { return widget_->isEnabled(); }
void TControl::setEnabled(bool on)
{
    // A control that is disabled while it has the keyboard focus hands the
    // focus to its window, not on to the next control as Qt would; enabling
    // it again does not bring the focus back.
    if (!on && widget_->hasFocus())
        widget_->window()->setFocus(Qt::OtherFocusReason);
    widget_->setEnabled(on);
}

// A child's own visibility: the parent being hidden does not count.
bool TControl::visible() const { return !widget_->isHidden(); }
void TControl::setVisible(bool on) { widget_->setVisible(on); }

void TControl::setTabOrder(int order)
{
    tabOrder_ = order;
    for (TComponent* c = owner(); c; c = c->owner())
        if (auto* form = dynamic_cast<TForm*>(c)) {
            form->updateTabOrder();
            break;
        }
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
