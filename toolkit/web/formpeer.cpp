#include <vector>

#include "toolkit/web/elementpeer.h"
#include "toolkit/web/peerfactories.h"

namespace {

// The window: its frame (page.css: a 4-pixel border and a 19-pixel title bar
// with the caption) takes the described outer size, and the controls sit in
// the client area that remains.
class WebFormPeer : public CaptionElementPeer<FormPeer> {
public:
    WebFormPeer() : CaptionElementPeer("form") { dom::setVisible(element(), false); }

    // The outer size as described, also when read: the model sets a
    // window's width and height one at a time, each with the other as read,
    // so reading the client size here would shrink the window.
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
