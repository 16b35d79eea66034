#include <QCheckBox>
#include <QSignalBlocker>

#include "toolkit/controls/checkbox.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class QtCheckBoxPeer : public CaptionWidgetPeer<CheckBoxPeer, QCheckBox> {
public:
    QtCheckBoxPeer() : CaptionWidgetPeer(new QCheckBox)
    {
        // Qt reports every real change of state here, after it happened.
        QObject::connect(view(), &QCheckBox::toggled, [this](bool on) {
            if (toggled)
                toggled(on);
        });
    }
    void setChecked(bool on) override
    {
        // Qt emits toggled for changes made by code too; the signals stay blocked until this
        // leaves scope.
        QSignalBlocker quiet(view());
        view()->setChecked(on);
    }
};

} // namespace

std::unique_ptr<CheckBoxPeer> QtBackend::createCheckBox()
{
    return std::make_unique<QtCheckBoxPeer>();
}
