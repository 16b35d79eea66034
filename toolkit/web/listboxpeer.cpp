#include <vector>

#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

// An element with the list role, one list item per row, in the order added.
class WebListBoxPeer : public ElementPeer<ListBoxPeer> {
public:
    WebListBoxPeer() : ElementPeer("listbox") {}
    void clear() override
    {
        rows_.clear();
        dom::clearRows(element());
    }
    void addItem(const std::string& text) override
    {
        rows_.push_back(text);
        dom::addRow(element(), text);
    }
    int count() const override { return static_cast<int>(rows_.size()); }
    std::string item(int index) const override { return rows_.at(static_cast<std::size_t>(index)); }
    void setItemHeight(int height) override { dom::setRowHeight(element(), height); }

private:
    std::vector<std::string> rows_;
};

} // namespace

std::unique_ptr<ListBoxPeer> createWebListBoxPeer()
{
    return std::make_unique<WebListBoxPeer>();
}
