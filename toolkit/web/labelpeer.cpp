#include <algorithm>

#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

// A <label>: at least its described size, grown wherever its text would be
// clipped; a label for a control names that control for assistive technology.
class WebLabelPeer : public CaptionElementPeer<LabelPeer> {
public:
    WebLabelPeer() : CaptionElementPeer("label") {}
    Bounds bounds() const override
    {
        Bounds b = bounds_;
        b.width = std::max(b.width, dom::width(element()));
        b.height = std::max(b.height, dom::height(element()));
        return b;
    }
    void setBounds(const Bounds& b) override
    {
        ElementPeer::setBounds(b);
        dom::setMinimumSize(element(), b.width, b.height);
    }
    void setFocusControl(ControlPeer& control) override
    {
        dom::setLabelTarget(element(), dynamic_cast<ElementHolder&>(control).element());
    }
};

} // namespace

std::unique_ptr<LabelPeer> createWebLabelPeer()
{
    return std::make_unique<WebLabelPeer>();
}
