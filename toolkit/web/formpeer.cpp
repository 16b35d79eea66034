#include <vector>

#include "toolkit/web/backend.h"
#include "toolkit/web/elementpeer.h"

namespace {

// The window: its frame (the classic frame's border and title bar, with the
// caption) takes the described outer size, and the controls sit in the
// client area that remains.
class WebFormPeer : public CaptionElementPeer<FormPeer> {
public:
    WebFormPeer() : CaptionElementPeer(dom::createWindow()) { dom::setVisible(element(), false); }

    void setColor(WindowColor color) override
    {
        dom::setWindowColor(element(), color == WindowColor::window);
    }
    void setFont(const WindowFont& font) override
    {
        dom::setWindowFont(element(), font.family, font.height, font.classic);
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
    void pageEvent(dom::Event event) override
    {
        if ((event == dom::Event::tab || event == dom::Event::backTab) && tabPressed)
            tabPressed(event == dom::Event::backTab);
    }
    void setTabSequence(const std::vector<TabStop>& sequence) override
    {
        // The model walks the sequence itself (tabPressed); the page only needs
        // to know which elements the focus may reach.
        std::vector<int> handles;
        for (const TabStop& stop : sequence)
            handles.push_back(dynamic_cast<ElementHolder&>(*stop.peer).element());
        dom::setTabSequence(element(), handles);
    }
};

} // namespace

std::unique_ptr<FormPeer> WebBackend::createForm()
{
    return std::make_unique<WebFormPeer>();
}
