/*
 * Wraps a QPushButton that holds the caption itself, so reads and writes go straight to Qt, and
 * its clicks become OnClick.
 */
#include "toolkit/button.h"

#include <QPushButton>

TButton::TButton(TComponent* owner) : TControl(owner, new QPushButton)
{
    // widget() is the QPushButton handed to TControl above, which is what makes the unchecked cast
    // valid.
    button_ = static_cast<QPushButton*>(widget());
    // Enter presses a focused button too, as Space does.
    button_->setAutoDefault(true);
    publishEvent("OnClick");
    publishString("caption", [this] { return caption(); },
                  [this](const std::string& v) { setCaption(v); });
    QObject::connect(button_, &QPushButton::clicked, [this] { fire("OnClick"); });
}

std::string TButton::caption() const
{
    return button_->text().toStdString();
}

void TButton::setCaption(const std::string& caption)
{
    button_->setText(QString::fromStdString(caption));
}
