#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

// A <textarea>; Tab leaves it (the window's Tab key, page.js) rather than
// inserting a tab character.
class WebMemoPeer : public ElementPeer<MemoPeer> {
public:
    WebMemoPeer() : ElementPeer("memo") {}
    std::string text() const override { return dom::value(element()); }
    void setText(const std::string& text) override { dom::setValue(element(), text); }
    void setScrollBars(bool horizontal, bool vertical) override
    {
        dom::setScrollBars(element(), horizontal, vertical);
    }
};

} // namespace

std::unique_ptr<MemoPeer> createWebMemoPeer()
{
    return std::make_unique<WebMemoPeer>();
}
