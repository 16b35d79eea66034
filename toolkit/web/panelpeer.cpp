#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

// A group with a raised bevel and its caption centred; its controls are
// placed from its outer corner, as on the desktop.
class WebPanelPeer : public CaptionElementPeer<PanelPeer> {
public:
    WebPanelPeer() : CaptionElementPeer("panel") {}
};

} // namespace

std::unique_ptr<PanelPeer> createWebPanelPeer()
{
    return std::make_unique<WebPanelPeer>();
}
