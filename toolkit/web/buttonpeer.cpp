#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// A <button>: the page reports a click by mouse, Space or Enter, once it has
// drawn the window busy (keys.js, runBusy).
class WebButtonPeer : public CaptionElementPeer<ButtonPeer> {
public:
    WebButtonPeer() : CaptionElementPeer("button") {}
    void pageEvent(dom::Event event) override
    {
        if (event == dom::Event::clicked && clicked)
            clicked();
    }
};

} // namespace

std::unique_ptr<ButtonPeer> WebBackend::createButton()
{
    return std::make_unique<WebButtonPeer>();
}
