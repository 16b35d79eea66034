#include <emscripten.h>

#include "toolkit/controls/memo.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// A field scrolled into sight above an on-screen keyboard keeps a little
// room below it.
constexpr const char* look = R"(
.tp-memo { resize: none; padding: 1px 3px; white-space: pre; line-height: 14px; scroll-margin: 8px; }
)";

// clang-format off
// A <textarea> in the page's field look (page.css), which reports every
// change the user makes.
EM_JS(int, js_create_memo, (), {
    const memo = toolkitPage.make('textarea', 'tp-control tp-field tp-memo');
    memo.tabIndex = -1;
    memo.spellcheck = false;
    memo.addEventListener('input', () => toolkitPage.report(memo.tpHandle, toolkitPage.EDITED));
    return toolkitPage.add(memo);
});
// The beginning of the text in sight, as on the desktop.
EM_JS(void, js_show_beginning, (int h), {
    const memo = toolkitPage.element(h);
    memo.setSelectionRange(0, 0);
    memo.scrollLeft = 0;
    memo.scrollTop = 0;
});
EM_JS(void, js_set_scroll_bars, (int h, int horizontal, int vertical), {
    const memo = toolkitPage.element(h);
    memo.style.overflowX = horizontal ? 'scroll' : 'hidden';
    memo.style.overflowY = vertical ? 'scroll' : 'hidden';
    memo.wrap = horizontal ? 'off' : 'soft';
});
// clang-format on

int newElement()
{
    dom::addStyle("memo", look);
    return js_create_memo();
}

// Tab leaves the field (the window's Tab key, keys.js) rather than inserting
// a tab character; a new text shows from its beginning.
class WebMemoPeer : public TextElementPeer<MemoPeer> {
public:
    WebMemoPeer() : TextElementPeer(newElement()) {}
    void setText(const std::string& text) override
    {
        TextElementPeer::setText(text);
        js_show_beginning(element());
    }
    void setScrollBars(ScrollBars bars) override
    {
        js_set_scroll_bars(element(), hasHorizontalBar(bars), hasVerticalBar(bars));
    }
};

} // namespace

std::unique_ptr<MemoPeer> WebBackend::createMemo()
{
    return std::make_unique<WebMemoPeer>();
}
