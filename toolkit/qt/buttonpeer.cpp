#include <QPushButton>

#include "toolkit/controls/button.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class QtButtonPeer : public CaptionWidgetPeer<ButtonPeer, QPushButton> {
public:
    QtButtonPeer() : CaptionWidgetPeer(new QPushButton)
    {
        // Enter presses a focused button too, as Space does.
        view()->setAutoDefault(true);
        QObject::connect(view(), &QPushButton::clicked, [this] {
            // Looked up at each click, so the callback may be set after construction or left
            // empty.
            if (clicked)
                clicked();
        });
    }
};

} // namespace

std::unique_ptr<ButtonPeer> QtBackend::createButton()
{
    return std::make_unique<QtButtonPeer>();
}
