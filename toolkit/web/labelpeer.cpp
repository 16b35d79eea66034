#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// A <label>: at least its described size, grown wherever its text would be
// clipped; a label for a control names that control for assistive technology.
class WebLabelPeer : public CaptionElementPeer<LabelPeer> {
public:
    WebLabelPeer() : CaptionElementPeer("label") {}
    void setBounds(const Bounds& b) override { dom::setLabelBounds(element(), b.left, b.top, b.width, b.height); }
    void setFocusControl(ControlPeer& control) override
    {
        dom::setLabelTarget(element(), dynamic_cast<ElementHolder&>(control).element());
    }
    // The page lays the label out at least at its described size.
    Extent fittedSize() const override { return {dom::width(element()), dom::height(element())}; }
};

} // namespace

std::unique_ptr<LabelPeer> WebBackend::createLabel()
{
    return std::make_unique<WebLabelPeer>();
}
