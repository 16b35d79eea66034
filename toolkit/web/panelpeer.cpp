#include <emscripten.h>

#include "toolkit/controls/panel.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

constexpr const char* look = R"(
.tp-panel > * { position: absolute; }
.tp-panel { overflow: hidden; box-shadow: inset 1px 1px #fff, inset -1px -1px #8a8a8a; }
.tp-panel > .tp-panelcaption {
    position: absolute; left: 0; right: 0; top: 50%; transform: translateY(-50%);
    text-align: center; white-space: pre; pointer-events: none;
}
)";

// clang-format off
// A group with a raised bevel and its caption centred; its controls are
// placed from its outer corner, as on the desktop.
EM_JS(int, js_create_panel, (), {
    const panel = toolkitPage.make('div', 'tp-control tp-panel');
    panel.setAttribute('role', 'group');
    const caption = toolkitPage.make('span', 'tp-panelcaption');
    panel.append(caption);
    panel.tpText = caption;
    return toolkitPage.add(panel);
});
// clang-format on

int newElement()
{
    dom::addStyle("panel", look);
    return js_create_panel();
}

} // namespace

std::unique_ptr<PanelPeer> WebBackend::createPanel()
{
    return std::make_unique<CaptionElementPeer<PanelPeer>>(newElement());
}
