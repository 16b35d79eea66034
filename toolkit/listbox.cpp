/*
 * Shows text rows in a Qt list widget, in the order they were added. The row height is kept in
 * itemHeight_ and reaches Qt as each row's size hint.
 */
#include "toolkit/listbox.h"

#include <QListWidget>

TListBox::TListBox(TComponent* owner) : TControl(owner, new QListWidget)
{
    list_ = static_cast<QListWidget*>(widget());
    list_->setSortingEnabled(false);
    // Lets Qt measure one row for all, which holds because every row gets the same height.
    list_->setUniformItemSizes(true);
    publishInt("itemHeight", [this] { return itemHeight(); },
               [this](std::int64_t v) { setItemHeight(int(v)); });
}

void TListBox::clear()
{
    list_->clear();
}

void TListBox::addItem(const std::string& text)
{
    auto* row = new QListWidgetItem(QString::fromStdString(text));
    row->setSizeHint(QSize(0, itemHeight_));
    list_->addItem(row);
}

int TListBox::count() const
{
    return list_->count();
}

std::string TListBox::item(int index) const
{
    return list_->item(index)->text().toStdString();
}

void TListBox::setItemHeight(int height)
{
    // Rows added later read the stored height.
    itemHeight_ = height;
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setSizeHint(QSize(0, height));
}
