/*
 * Draws a list box as a QListWidget whose rows stay in the order they were added and share one
 * height, remembered for rows still to come.
 */
#include <QListWidget>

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
    void addItem(const std::string& text) override
    {
        auto* row = new QListWidgetItem(QString::fromStdString(text));
        row->setSizeHint(QSize(0, itemHeight_));
        view()->addItem(row);
    }
    void setItemHeight(int height) override
    {
        itemHeight_ = height;
        // Each row carries its own size hint, so rows already in the list need the new height too;
        // addItem covers later ones.
        for (int i = 0; i < view()->count(); ++i)
            view()->item(i)->setSizeHint(QSize(0, height));
    }

private:
    int itemHeight_ = 0;
};

} // namespace

std::unique_ptr<ListBoxPeer> QtBackend::createListBox()
{
    return std::make_unique<QtListBoxPeer>();
}
