#include <QListWidget>

#include "toolkit/controls/listbox.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/widgetpeer.h"

namespace {

class QtListBoxPeer : public WidgetPeer<ListBoxPeer, QListWidget> {
public:
    QtListBoxPeer() : WidgetPeer(new QListWidget)
    {
        view()->setSortingEnabled(false);
        view()->setUniformItemSizes(true);
    }
    void clear() override { view()->clear(); }
    // Qt's list sizes every row by its own size hint.
    void addItem(const std::string& text, int itemHeight) override
    {
        auto* row = new QListWidgetItem(QString::fromStdString(text));
        row->setSizeHint(QSize(0, itemHeight));
        view()->addItem(row);
    }
    void setItemHeight(int height) override
    {
        for (int i = 0; i < view()->count(); ++i)
            view()->item(i)->setSizeHint(QSize(0, height));
    }
};

} // namespace

std::unique_ptr<ListBoxPeer> QtBackend::createListBox()
{
    return std::make_unique<QtListBoxPeer>();
}
