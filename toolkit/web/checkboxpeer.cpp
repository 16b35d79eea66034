#include <emscripten.h>

#include "toolkit/controls/checkbox.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

constexpr const char* look = R"(
.tp-checkbox { display: flex; align-items: center; gap: 4px; outline: none; user-select: none; }
.tp-checkmark {
    box-sizing: border-box; flex: none; width: 13px; height: 13px; border: 1px solid #6a6a6a;
    background: #fff; position: relative;
}
.tp-checkbox[aria-checked="true"] .tp-checkmark::after {
    content: ""; position: absolute; left: 3px; top: 0; width: 4px; height: 8px;
    border: solid #000; border-width: 0 2px 2px 0; transform: rotate(45deg);
}
.tp-checkbox:focus .tp-checktext { outline: 1px dotted #000; }
.tp-checkbox[aria-disabled="true"] { color: #9a9a9a; }
)";

// clang-format off
// An element with the check box role, a mark and its text: the page toggles
// it for a click, Space or Enter and reports the change after it happened.
EM_JS(int, js_create_checkbox, (), {
    const box = toolkitPage.make('div', 'tp-control tp-checkbox');
    box.setAttribute('role', 'checkbox');
    box.setAttribute('aria-checked', 'false');
    box.tabIndex = -1;
    const mark = toolkitPage.make('span', 'tp-checkmark');
    mark.setAttribute('aria-hidden', 'true');
    const text = toolkitPage.make('span', 'tp-checktext');
    box.append(mark, text);
    box.tpText = text;
    const toggle = () => {
        if (box.getAttribute('aria-disabled') === 'true')
            return;
        box.setAttribute('aria-checked', box.getAttribute('aria-checked') === 'true' ? 'false' : 'true');
        toolkitPage.report(box.tpHandle, toolkitPage.TOGGLED);
    };
    box.addEventListener('click', () => { box.focus(); toggle(); });
    box.addEventListener('keydown', (event) => {
        if ((event.key === ' ' || event.key === 'Enter') && !event.repeat) {
            event.preventDefault();
            toggle();
        }
    });
    return toolkitPage.add(box);
});
EM_JS(void, js_set_checked, (int h, int on), { toolkitPage.element(h).setAttribute('aria-checked', on ? 'true' : 'false'); });
EM_JS(int, js_checked, (int h), { return toolkitPage.element(h).getAttribute('aria-checked') === 'true' ? 1 : 0; });
// clang-format on

int newElement()
{
    dom::addStyle("checkbox", look);
    return js_create_checkbox();
}

class WebCheckBoxPeer : public CaptionElementPeer<CheckBoxPeer> {
public:
    WebCheckBoxPeer() : CaptionElementPeer(newElement()) {}
    void setChecked(bool on) override { js_set_checked(element(), on); }
    void pageEvent(dom::Event event) override
    {
        if (event == dom::Event::toggled && toggled)
            toggled(js_checked(element()) != 0);
    }
};

} // namespace

std::unique_ptr<CheckBoxPeer> WebBackend::createCheckBox()
{
    return std::make_unique<WebCheckBoxPeer>();
}
