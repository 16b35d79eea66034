#include <QPlainTextEdit>

#include "toolkit/qt/peerfactories.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class QtMemoPeer : public WidgetPeer<MemoPeer, QPlainTextEdit> {
public:
    QtMemoPeer() : WidgetPeer(new QPlainTextEdit) { view()->setTabChangesFocus(true); }
    std::string text() const override { return view()->toPlainText().toStdString(); }
    void setText(const std::string& text) override { view()->setPlainText(QString::fromStdString(text)); }
    void setScrollBars(bool horizontal, bool vertical) override
    {
        view()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view()->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    }
};

} // namespace

std::unique_ptr<MemoPeer> createQtMemoPeer()
{
    return std::make_unique<QtMemoPeer>();
}
