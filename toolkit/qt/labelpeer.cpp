#include <QLabel>

#include "toolkit/controls/label.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

// The label is drawn in the bounds the model gives it, which the model has
// grown to the room its caption takes (fittedSize).
class QtLabelPeer : public WidgetPeer<LabelPeer, QLabel> {
public:
    QtLabelPeer() : WidgetPeer(new QLabel)
    {
        view()->resize(0, 0); // no size until the description gives one
        view()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view()->setTextFormat(Qt::PlainText);
        view()->setFocusPolicy(Qt::NoFocus);
    }
    void setCaption(const std::string& caption) override
    {
        view()->setText(QString::fromStdString(caption));
        if (buddy_)
            buddy_->setAccessibleName(view()->text());
    }
    void setFocusControl(ControlPeer& control) override
    {
        buddy_ = dynamic_cast<WidgetHolder&>(control).widget();
        view()->setBuddy(buddy_);
        buddy_->setAccessibleName(view()->text());
    }

    Extent fittedSize() const override
    {
        const QFontMetrics metrics = view()->fontMetrics();
        return {metrics.horizontalAdvance(view()->text()), metrics.height()};
    }

private:
    QWidget* buddy_ = nullptr;
};

} // namespace

std::unique_ptr<LabelPeer> QtBackend::createLabel()
{
    return std::make_unique<QtLabelPeer>();
}
