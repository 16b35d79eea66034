#include <QPlainTextEdit>

#include "toolkit/controls/memo.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class QtMemoPeer : public WidgetPeer<MemoPeer, QPlainTextEdit> {
public:
    QtMemoPeer() : WidgetPeer(new QPlainTextEdit)
    {
        view()->setTabChangesFocus(true);
        QObject::connect(view(), &QPlainTextEdit::textChanged, [this] {
            if (!settingText_ && edited)
                edited(view()->toPlainText().toStdString());
        });
    }
    void setText(const std::string& text) override
    {
        settingText_ = true;
        view()->setPlainText(QString::fromStdString(text));
        settingText_ = false;
    }
    void setScrollBars(ScrollBars bars) override
    {
        const bool horizontal = hasHorizontalBar(bars);
        view()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view()->setVerticalScrollBarPolicy(hasVerticalBar(bars) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view()->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    }

private:
    bool settingText_ = false;
};

} // namespace

std::unique_ptr<MemoPeer> QtBackend::createMemo()
{
    return std::make_unique<QtMemoPeer>();
}
