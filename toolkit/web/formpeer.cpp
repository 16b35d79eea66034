#include <vector>

#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

// The window frame around the client area (page.js draws it: FRAME_BORDER,
// TITLE_HEIGHT): the description gives the outer size, the controls sit in
// what remains.
constexpr int frameBorder = 4;
constexpr int titleHeight = 19;

class WebFormPeer : public CaptionElementPeer<FormPeer> {
public:
    WebFormPeer() : CaptionElementPeer("form") { dom::setVisible(element(), false); }

    Bounds bounds() const override
    {
        Bounds b = bounds_;
        b.width -= 2 * frameBorder;
        b.height -= 2 * frameBorder + titleHeight;
        return b;
    }
    void setColor(const std::string& color) override { dom::setWindowColor(element(), color); }
    void setFont(const std::string& family, int height) override
    {
        dom::setWindowFont(element(), family, height);
    }
    void show() override
    {
        dom::showWindow(element());
        // The page draws only once the program hands it back: the window is
        // still undrawn here.
        if (shown)
            shown();
    }
    bool hasFocusedControl() const override { return dom::holdsFocus(element()); }
    void setTabSequence(const std::vector<ControlPeer*>& sequence) override
    {
        std::vector<int> handles;
        for (ControlPeer* peer : sequence)
            handles.push_back(dynamic_cast<ElementHolder&>(*peer).element());
        dom::setTabSequence(element(), handles);
    }
};

} // namespace

std::unique_ptr<FormPeer> createWebFormPeer()
{
    return std::make_unique<WebFormPeer>();
}
