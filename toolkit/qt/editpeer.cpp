#include "toolkit/qt/longtextedit.h"
#include "toolkit/qt/peerfactories.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

// The field keeps a text of any length and gives Qt only what it can show
// (see longtextedit.h).
class QtEditPeer : public WidgetPeer<EditPeer, LongTextEdit> {
public:
    QtEditPeer() : WidgetPeer(new LongTextEdit) {}
    std::string text() const override { return view()->fullText(); }
    void setText(std::string text) override { view()->setFullText(std::move(text)); }
};

} // namespace

std::unique_ptr<EditPeer> createQtEditPeer()
{
    return std::make_unique<QtEditPeer>();
}
