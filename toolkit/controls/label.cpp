/*
 * A label that reports the size it is drawn in and can name another control as its focus control.
 */
#include "toolkit/controls/label.h"

#include <algorithm>

#include "core/errors.h"
#include "toolkit/backend.h"

TLabel::TLabel(TComponent* owner) : TCaptionedControl(owner, backend().createLabel())
{
    publishWord("focusControl", &TLabel::focusControlName, &TLabel::setFocusControlName);
}

Bounds TLabel::bounds() const
{
    Bounds b = TControl::bounds();
    const Extent fitted = peerAs<LabelPeer>().fittedSize();
    // The larger value wins in each dimension: 80 set and 95 needed gives 95, while 120 set stays
    // 120.
    b.width = std::max(b.width, fitted.width);
    b.height = std::max(b.height, fitted.height);
    return b;
}

void TLabel::loaded()
{
    if (focusControlName_.empty())
        return;
    // Only the name was stored until now, as the control may be declared after the label. A
    // component that is not a control counts as missing.
    focusControl_ = dynamic_cast<TControl*>(owner()->findComponent(focusControlName_));
    if (!focusControl_)
        throw DescriptionError("Steuerelement " + focusControlName_ + " für " + name() +
                               " existiert nicht");
    peerAs<LabelPeer>().setFocusControl(focusControl_->peer());
}
