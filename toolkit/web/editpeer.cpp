#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// An <input>, which lays out its whole text whenever the text changes, even
// where it shows no more than its beginning: millions of characters take it
// seconds and gigabytes. A display-only field is given the beginning of a
// long text; one the user types into keeps the whole text.
class WebEditPeer : public TextElementPeer<EditPeer> {
public:
    WebEditPeer() : TextElementPeer("edit") {}
    void selectAll() override { dom::selectAll(element()); }
    bool showsWholeText() const override { return false; }
};

} // namespace

std::unique_ptr<EditPeer> WebBackend::createEdit()
{
    return std::make_unique<WebEditPeer>();
}
