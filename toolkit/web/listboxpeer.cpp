#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// An element with the list role, one list item per row, in the order added.
class WebListBoxPeer : public ElementPeer<ListBoxPeer> {
public:
    WebListBoxPeer() : ElementPeer("listbox") {}
    void clear() override { dom::clearRows(element()); }
    void addItem(const std::string& text, int) override { dom::addRow(element(), text); }
    void setItemHeight(int height) override { dom::setRowHeight(element(), height); }
};

} // namespace

std::unique_ptr<ListBoxPeer> WebBackend::createListBox()
{
    return std::make_unique<WebListBoxPeer>();
}
