/*
 * Draws a panel as a raised frame with a centred caption. The peer stores the caption in the
 * widget, whose paint handler reads it.
 */
#include <QFrame>
#include <QPainter>

#include "toolkit/qt/accessiblerole.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class PanelFrame : public QFrame {
public:
    PanelFrame()
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleRole(this, QAccessible::Pane);
    }
    QString caption;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The frame is painted first; the caption then goes into the area inside it.
        QFrame::paintEvent(event);
        if (caption.isEmpty())
            return;
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption);
    }
};

class QtPanelPeer : public WidgetPeer<PanelPeer, PanelFrame> {
public:
    QtPanelPeer() : WidgetPeer(new PanelFrame) {}
    void setCaption(const std::string& caption) override
    {
        view()->caption = QString::fromStdString(caption);
        // The caption is a plain field, so a change shows only after a repaint is requested.
        view()->update();
    }
};

} // namespace

std::unique_ptr<PanelPeer> QtBackend::createPanel()
{
    return std::make_unique<QtPanelPeer>();
}
