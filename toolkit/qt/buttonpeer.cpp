#include <QPushButton>

#include "toolkit/qt/peerfactories.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class QtButtonPeer : public WidgetPeer<ButtonPeer, QPushButton> {
public:
    QtButtonPeer() : WidgetPeer(new QPushButton)
    {
        // Enter presses a focused button too, as Space does.
        view()->setAutoDefault(true);
        QObject::connect(view(), &QPushButton::clicked, [this] {
            if (clicked)
                clicked();
        });
    }
    std::string caption() const override { return view()->text().toStdString(); }
    void setCaption(const std::string& caption) override { view()->setText(QString::fromStdString(caption)); }
};

} // namespace

std::unique_ptr<ButtonPeer> createQtButtonPeer()
{
    return std::make_unique<QtButtonPeer>();
}
