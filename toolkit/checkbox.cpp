#include "toolkit/checkbox.h"

#include <QCheckBox>
#include <QSignalBlocker>

TCheckBox::TCheckBox(TComponent* owner) : TControl(owner, new QCheckBox)
{
    box_ = static_cast<QCheckBox*>(widget());
    publishEvent("OnClick");
    publishString("caption", [this] { return caption(); },
                  [this](const std::string& v) { setCaption(v); });
    publishBool("checked", [this] { return checked(); }, [this](bool v) { setChecked(v); });
    // Qt reports every real change of state here, after it happened.
    QObject::connect(box_, &QCheckBox::toggled, [this] { fire("OnClick"); });
}

std::string TCheckBox::caption() const
{
    return box_->text().toStdString();
}

void TCheckBox::setCaption(const std::string& caption)
{
    box_->setText(QString::fromStdString(caption));
}

bool TCheckBox::checked() const
{
    return box_->isChecked();
}

void TCheckBox::setChecked(bool on)
{
    if (on == box_->isChecked())
        return;
    {
        // The handler is called from here rather than from Qt's signal, so
        // that an error in it travels back to the code that set the state.
        QSignalBlocker quiet(box_);
        box_->setChecked(on);
    }
    fire("OnClick");
}
