#include <emscripten.h>

#include "toolkit/controls/button.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// clang-format off
// A <button> in the page's push button look (page.css): the page reports a
// click by mouse, Space or Enter, once it has drawn the window busy
// (keys.js, runBusy).
EM_JS(int, js_create_button, (), {
    const button = toolkitPage.make('button', 'tp-control tp-push');
    button.type = 'button';
    button.tabIndex = -1;
    button.addEventListener('click', () => toolkitPage.runBusy(button));
    return toolkitPage.add(button);
});
// clang-format on

class WebButtonPeer : public CaptionElementPeer<ButtonPeer> {
public:
    WebButtonPeer() : CaptionElementPeer(js_create_button()) {}
    void pageEvent(dom::Event event) override
    {
        if (event == dom::Event::clicked && clicked)
            clicked();
    }
};

} // namespace

std::unique_ptr<ButtonPeer> WebBackend::createButton()
{
    return std::make_unique<WebButtonPeer>();
}
