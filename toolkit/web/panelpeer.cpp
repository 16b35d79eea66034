#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

// A group with a raised bevel and its caption centred; its controls are
// placed from its outer corner, as on the desktop.
std::unique_ptr<PanelPeer> WebBackend::createPanel()
{
    return std::make_unique<CaptionElementPeer<PanelPeer>>("panel");
}
