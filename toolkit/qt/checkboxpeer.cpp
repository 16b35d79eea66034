#include <QCheckBox>
#include <QSignalBlocker>

#include "toolkit/qt/peerfactories.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class QtCheckBoxPeer : public WidgetPeer<CheckBoxPeer, QCheckBox> {
public:
    QtCheckBoxPeer() : WidgetPeer(new QCheckBox)
    {
        // Qt reports every real change of state here, after it happened.
        QObject::connect(view(), &QCheckBox::toggled, [this] {
            if (toggled)
                toggled();
        });
    }
    std::string caption() const override { return view()->text().toStdString(); }
    void setCaption(const std::string& caption) override { view()->setText(QString::fromStdString(caption)); }
    bool checked() const override { return view()->isChecked(); }
    void setChecked(bool on) override
    {
        QSignalBlocker quiet(view());
        view()->setChecked(on);
    }
};

} // namespace

std::unique_ptr<CheckBoxPeer> createQtCheckBoxPeer()
{
    return std::make_unique<QtCheckBoxPeer>();
}
