#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <QPointer>
#include <QWidget>

#include "core/component.h"

// A visible component: a Qt widget with the component's name as objectName,
// placed on a parent control (a window or a panel). Published properties:
// left, top, width, height (pixels, relative to the parent's client area),
// enabled (a control disabled while it has the focus hands the focus to its
// window), visible and tabOrder (its place in the keyboard order among the
// controls of the same parent; lower first, then creation order),
// accessibleName and accessibleDescription (what a screen reader says for a
// control that no label names; nothing on the screen changes).
//
// A control also has events (OnClick, OnShow...): a description binds them to
// a handler of the window by name, and the control runs the handler through
// callHandler when the event happens.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, QWidget* widget);
    ~TControl() override;

    QWidget* widget() const noexcept { return widget_; }
    // Where child controls go; null for controls that hold none.
    virtual QWidget* containerWidget() const { return nullptr; }
    // The control this one sits on; null for a window.
    TControl* parentControl() const noexcept { return parent_; }
    void setParentControl(TControl* parent);

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    virtual void setBounds(int left, int top, int width, int height);

    bool enabled() const;
    void setEnabled(bool on);
    bool visible() const;
    void setVisible(bool on);
    int tabOrder() const noexcept { return tabOrder_; }
    void setTabOrder(int order);

    // Binds an event to a handler. An event this control does not have fails
    // with a DescriptionError.
    void bindEvent(std::string_view event, std::function<void()> handler);
    bool hasEvent(std::string_view event) const;

    // Runs once a whole description has been applied, so that a control can
    // refer to controls declared after it.
    virtual void loaded() {}

protected:
    void nameChanged() override;
    // Declares an event that descriptions may bind.
    void publishEvent(std::string name);
    // Runs the handler bound to the event, if any, through callHandler.
    void fire(std::string_view event) const;

private:
    QPointer<QWidget> widget_;
    TControl* parent_ = nullptr;
    int tabOrder_ = -1;
    std::map<std::string, std::function<void()>, std::less<>> events_;
};
