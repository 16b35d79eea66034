#include "toolkit/controls/edit.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/longtextedit.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

// The field draws a text of any length from the model's own string and gives
// Qt only what it can show (see longtextedit.h).
class QtEditPeer : public WidgetPeer<EditPeer, LongTextEdit> {
public:
    QtEditPeer() : WidgetPeer(new LongTextEdit)
    {
        view()->edited = [this] {
            if (edited)
                edited(view()->fullText());
        };
    }
    void setText(const std::string& text) override { view()->setFullText(text); }
    void selectAll() override { view()->selectAll(); }
};

} // namespace

std::unique_ptr<EditPeer> QtBackend::createEdit()
{
    return std::make_unique<QtEditPeer>();
}
