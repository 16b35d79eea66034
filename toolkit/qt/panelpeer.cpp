#include <QLabel>

#include "toolkit/controls/panel.h"
#include "toolkit/qt/accessiblerole.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

// A raised panel that shows its caption centred: a QLabel is a frame that
// draws a text, so the caption is the widget's own text and no copy of it.
class PanelFrame : public QLabel {
public:
    PanelFrame()
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setIndent(0);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleRole(this, QAccessible::Pane);
    }
};

class QtPanelPeer : public CaptionWidgetPeer<PanelPeer, PanelFrame> {
public:
    QtPanelPeer() : CaptionWidgetPeer(new PanelFrame) {}
};

} // namespace

std::unique_ptr<PanelPeer> QtBackend::createPanel()
{
    return std::make_unique<QtPanelPeer>();
}
