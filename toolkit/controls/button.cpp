/*
 * Turns the click that the peer reports into the OnClick event.
 */
#include "toolkit/controls/button.h"

#include "toolkit/backend.h"

TButton::TButton(TComponent* owner) : TCaptionedControl(owner, backend().createButton())
{
    publishEvent("OnClick");
    peerAs<ButtonPeer>().clicked = [this] { fire("OnClick"); };
}
