#include <emscripten.h>

#include "toolkit/controls/edit.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// A field scrolled into sight above an on-screen keyboard keeps a little
// room below it.
constexpr const char* look = R"(
.tp-edit:disabled { background: #efefef; color: #8a8a8a; }
.tp-edit { scroll-margin: 8px; }
)";

// clang-format off
// An <input> in the page's field look (page.css), which reports every change
// the user makes.
EM_JS(int, js_create_edit, (), {
    const edit = toolkitPage.make('input', 'tp-control tp-field tp-edit');
    edit.type = 'text';
    edit.tabIndex = -1;
    edit.spellcheck = false;
    edit.autocomplete = 'off';
    edit.addEventListener('input', () => toolkitPage.report(edit.tpHandle, toolkitPage.EDITED));
    return toolkitPage.add(edit);
});
// clang-format on

int newElement()
{
    dom::addStyle("edit", look);
    return js_create_edit();
}

// An <input> lays out its whole text whenever the text changes, even where
// it shows no more than its beginning: millions of characters take it
// seconds and gigabytes. A display-only field is given the beginning of a
// long text; one the user types into keeps the whole text.
class WebEditPeer : public TextElementPeer<EditPeer> {
public:
    WebEditPeer() : TextElementPeer(newElement()) {}
    void selectAll() override { dom::selectAll(element()); }
    bool showsWholeText() const override { return false; }
};

} // namespace

std::unique_ptr<EditPeer> WebBackend::createEdit()
{
    return std::make_unique<WebEditPeer>();
}
