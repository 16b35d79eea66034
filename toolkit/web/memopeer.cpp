#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// A <textarea>; Tab leaves it (the window's Tab key, keys.js) rather than
// inserting a tab character.
class WebMemoPeer : public TextElementPeer<MemoPeer> {
public:
    WebMemoPeer() : TextElementPeer("memo") {}
    void setScrollBars(bool horizontal, bool vertical) override
    {
        dom::setScrollBars(element(), horizontal, vertical);
    }
};

} // namespace

std::unique_ptr<MemoPeer> WebBackend::createMemo()
{
    return std::make_unique<WebMemoPeer>();
}
