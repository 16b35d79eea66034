#pragma once

#include <string>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "toolkit/peers.h"

// What every Qt peer is: a control drawn by one widget, which carries the
// control's name as its objectName.
class WidgetHolder {
public:
    virtual ~WidgetHolder() = default;
    virtual QWidget* widget() const = 0;
};

// A peer of the kind's interface Interface (<Kind>Peer) on a widget of
// the class W: the control's common part done once, on the widget.
template <typename Interface, typename W = QWidget>
class WidgetPeer : public Interface, public WidgetHolder {
public:
    explicit WidgetPeer(W* widget) : widget_(widget) {}
    // The widget may already be gone with its Qt parent.
    ~WidgetPeer() override { delete widget_.data(); }

    QWidget* widget() const override { return widget_; }
    W* view() const { return widget_; }

    void setName(const std::string& name) override { widget_->setObjectName(QString::fromStdString(name)); }
    void setParent(ControlPeer& parent) override
    {
        widget_->setParent(dynamic_cast<WidgetHolder&>(parent).widget());
        widget_->setHidden(false);
    }
    void setBounds(const Bounds& b) override { widget_->setGeometry(b.left, b.top, b.width, b.height); }
    void setEnabled(bool on) override { widget_->setEnabled(on); }
    void setVisible(bool on) override { widget_->setVisible(on); }
    bool hasFocus() const override { return widget_->hasFocus(); }
    void focus() override { widget_->setFocus(Qt::ActiveWindowFocusReason); }
    void setAccessibleName(const std::string& name) override
    {
        widget_->setAccessibleName(QString::fromStdString(name));
    }
    void setAccessibleDescription(const std::string& description) override
    {
        widget_->setAccessibleDescription(QString::fromStdString(description));
    }

private:
    QPointer<W> widget_;
};

// The peer of a control whose widget shows its caption as its text (a push
// button, a check box).
template <typename Interface, typename W>
class CaptionWidgetPeer : public WidgetPeer<Interface, W> {
public:
    using WidgetPeer<Interface, W>::WidgetPeer;
    void setCaption(const std::string& caption) override
    {
        this->view()->setText(QString::fromStdString(caption));
    }
};
