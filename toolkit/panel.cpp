/*
 * Draws a raised frame with an optional caption in its middle. The frame widget holds the caption,
 * and the panel reads and writes it there.
 */
#include "toolkit/panel.h"

#include <QFrame>
#include <QPainter>

#include "toolkit/accessiblerole.h"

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
        // The frame is painted first, so that the caption lies on top of it.
        QFrame::paintEvent(event);
        if (caption.isEmpty())
            return;
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, caption);
    }
};

} // namespace

TPanel::TPanel(TComponent* owner) : TControl(owner, new PanelFrame)
{
    publishString("caption", [this] { return caption(); },
                  [this](const std::string& v) { setCaption(v); });
}

std::string TPanel::caption() const
{
    // The cast relies on the constructor having made the widget a PanelFrame.
    return static_cast<PanelFrame*>(widget())->caption.toStdString();
}

void TPanel::setCaption(const std::string& caption)
{
    static_cast<PanelFrame*>(widget())->caption = QString::fromStdString(caption);
    // Changing the string alone repaints nothing.
    widget()->update();
}
