#include <emscripten.h>

#include "toolkit/controls/listbox.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

constexpr const char* look = R"(
.tp-listbox { overflow-y: auto; overflow-x: hidden; padding: 1px; user-select: none; }
.tp-listrow { padding: 0 2px; white-space: pre; overflow: hidden; }
)";

// clang-format off
// An element with the list role in the page's field look (page.css), one
// list item per row; tpItemHeight is the height of the rows to come.
EM_JS(int, js_create_listbox, (), {
    const list = toolkitPage.make('div', 'tp-control tp-field tp-listbox');
    list.setAttribute('role', 'list');
    list.tabIndex = -1;
    list.tpItemHeight = 13;
    return toolkitPage.add(list);
});
EM_JS(void, js_clear_rows, (int h), { toolkitPage.element(h).replaceChildren(); });
EM_JS(int, js_add_row, (int h, const char* row, int bytes), {
    const text = toolkitPage.textAt(row, bytes);
    if (text === null)
        return 0;
    const list = toolkitPage.element(h);
    const item = toolkitPage.make('div', 'tp-listrow');
    item.setAttribute('role', 'listitem');
    item.textContent = text;
    item.style.height = item.style.lineHeight = list.tpItemHeight + 'px';
    list.append(item);
    return 1;
});
EM_JS(void, js_set_row_height, (int h, int height), {
    const list = toolkitPage.element(h);
    list.tpItemHeight = height;
    for (const item of list.children)
        item.style.height = item.style.lineHeight = height + 'px';
});
// clang-format on

int newElement()
{
    dom::addStyle("listbox", look);
    return js_create_listbox();
}

// The rows in the order added.
class WebListBoxPeer : public ElementPeer<ListBoxPeer> {
public:
    WebListBoxPeer() : ElementPeer(newElement()) {}
    void clear() override { js_clear_rows(element()); }
    void addItem(const std::string& text, int) override
    {
        dom::takenWhole(js_add_row(element(), text.c_str(), static_cast<int>(text.size())));
    }
    void setItemHeight(int height) override { js_set_row_height(element(), height); }
};

} // namespace

std::unique_ptr<ListBoxPeer> WebBackend::createListBox()
{
    return std::make_unique<WebListBoxPeer>();
}
