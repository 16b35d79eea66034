#include "toolkit/controls/checkbox.h"

#include "toolkit/backend.h"

TCheckBox::TCheckBox(TComponent* owner) : TCaptionedControl(owner, backend().createCheckBox())
{
    publishEvent("OnClick");
    publish("checked", &TCheckBox::checked, &TCheckBox::setChecked);
    // The peer reports every change the user makes, after it happened.
    peerAs<CheckBoxPeer>().toggled = [this](bool on) {
        checked_ = on;
        fire("OnClick");
    };
}

void TCheckBox::setChecked(bool on)
{
    if (on == checked_)
        return;
    checked_ = on;
    // The handler is called from here rather than from the peer, so that an
    // error in it travels back to the code that set the state.
    peerAs<CheckBoxPeer>().setChecked(on);
    fire("OnClick");
}
