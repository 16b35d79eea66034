#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// An element with the check box role: the page toggles it for a click, Space
// or Enter and reports the change after it happened.
class WebCheckBoxPeer : public CaptionElementPeer<CheckBoxPeer> {
public:
    WebCheckBoxPeer() : CaptionElementPeer("checkbox") {}
    void setChecked(bool on) override { dom::setChecked(element(), on); }
    void pageEvent(dom::Event event) override
    {
        if (event == dom::Event::toggled && toggled)
            toggled(dom::checked(element()));
    }
};

} // namespace

std::unique_ptr<CheckBoxPeer> WebBackend::createCheckBox()
{
    return std::make_unique<WebCheckBoxPeer>();
}
