#include <emscripten.h>

#include "toolkit/controls/label.h"
#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

constexpr const char* look = R"(
.tp-label { white-space: pre; line-height: 13px; user-select: none; cursor: default; }
)";

// clang-format off
EM_JS(int, js_create_label, (), {
    const label = toolkitPage.make('label', 'tp-control tp-label');
    // A click on a label does nothing, as on the desktop.
    label.addEventListener('click', (event) => event.preventDefault());
    return toolkitPage.add(label);
});
// At least its bounds' size, grown to its text.
EM_JS(void, js_set_label_bounds, (int h, int left, int top, int width, int height), {
    const label = toolkitPage.element(h);
    toolkitPage.setBounds(label, left, top, width, height);
    label.style.width = 'auto';
    label.style.height = 'auto';
    label.style.minWidth = width + 'px';
    label.style.minHeight = height + 'px';
});
EM_JS(void, js_set_label_target, (int label, int control), { toolkitPage.element(label).htmlFor = toolkitPage.element(control).id; });
// clang-format on

int newElement()
{
    dom::addStyle("label", look);
    return js_create_label();
}

// A <label>: at least its described size, grown wherever its text would be
// clipped; a label for a control names that control for assistive technology.
class WebLabelPeer : public CaptionElementPeer<LabelPeer> {
public:
    WebLabelPeer() : CaptionElementPeer(newElement()) {}
    void setBounds(const Bounds& b) override { js_set_label_bounds(element(), b.left, b.top, b.width, b.height); }
    void setFocusControl(ControlPeer& control) override
    {
        js_set_label_target(element(), dynamic_cast<ElementHolder&>(control).element());
    }
    // The page lays the label out at least at its described size.
    Extent fittedSize() const override { return {dom::width(element()), dom::height(element())}; }
};

} // namespace

std::unique_ptr<LabelPeer> WebBackend::createLabel()
{
    return std::make_unique<WebLabelPeer>();
}
