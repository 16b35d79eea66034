#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// A <textarea>; Tab leaves it (the window's Tab key, keys.js) rather than
// inserting a tab character.
class WebMemoPeer : public TextElementPeer<MemoPeer> {
public:
    WebMemoPeer() : TextElementPeer("memo") {}
    void setScrollBars(ScrollBars bars) override
    {
        dom::setScrollBars(element(), hasHorizontalBar(bars), hasVerticalBar(bars));
    }
};

} // namespace

std::unique_ptr<MemoPeer> WebBackend::createMemo()
{
    return std::make_unique<WebMemoPeer>();
}
