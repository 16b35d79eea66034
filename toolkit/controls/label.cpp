#include "toolkit/controls/label.h"

#include "core/errors.h"
#include "toolkit/backend.h"

TLabel::TLabel(TComponent* owner) : TCaptionedControl(owner, backend().createLabel())
{
    publishWord("focusControl", &TLabel::focusControlName, &TLabel::setFocusControlName);
}

void TLabel::loaded()
{
    if (focusControlName_.empty())
        return;
    focusControl_ = dynamic_cast<TControl*>(owner()->findComponent(focusControlName_));
    if (!focusControl_)
        throw DescriptionError("Steuerelement " + focusControlName_ + " für " + name() +
                               " existiert nicht");
    peerAs<LabelPeer>().setFocusControl(focusControl_->peer());
}
