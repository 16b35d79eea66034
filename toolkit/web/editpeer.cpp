#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

class WebEditPeer : public TextElementPeer<EditPeer> {
public:
    WebEditPeer() : TextElementPeer("edit") {}
    void selectAll() override { dom::selectAll(element()); }
};

} // namespace

std::unique_ptr<EditPeer> WebBackend::createEdit()
{
    return std::make_unique<WebEditPeer>();
}
