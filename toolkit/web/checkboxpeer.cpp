#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

// An element with the check box role: the page toggles it for a click, Space
// or Enter and reports the change after it happened.
class WebCheckBoxPeer : public CaptionElementPeer<CheckBoxPeer> {
public:
    WebCheckBoxPeer() : CaptionElementPeer("checkbox") {}
    bool checked() const override { return dom::checked(element()); }
    void setChecked(bool on) override { dom::setChecked(element(), on); }
    void pageEvent(dom::Event event) override
    {
        if (event == dom::Event::toggled && toggled)
            toggled();
    }
};

} // namespace

std::unique_ptr<CheckBoxPeer> createWebCheckBoxPeer()
{
    return std::make_unique<WebCheckBoxPeer>();
}
