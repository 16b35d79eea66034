#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

class WebEditPeer : public ElementPeer<EditPeer> {
public:
    WebEditPeer() : ElementPeer("edit") {}
    std::string text() const override { return dom::value(element()); }
    void setText(std::string text) override { dom::setValue(element(), text); }
};

} // namespace

std::unique_ptr<EditPeer> createWebEditPeer()
{
    return std::make_unique<WebEditPeer>();
}
