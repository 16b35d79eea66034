#include "toolkit/controls/listbox.h"

#include "toolkit/backend.h"

TListBox::TListBox(TComponent* owner) : TControl(owner, backend().createListBox())
{
    publish("itemHeight", &TListBox::itemHeight, &TListBox::setItemHeight);
    peerAs<ListBoxPeer>().setItemHeight(itemHeight_);
}

void TListBox::clear()
{
    items_.clear();
    peerAs<ListBoxPeer>().clear();
}

void TListBox::addItem(const std::string& text)
{
    items_.push_back(text);
    peerAs<ListBoxPeer>().addItem(text, itemHeight_);
}

void TListBox::setItemHeight(int height)
{
    itemHeight_ = height;
    peerAs<ListBoxPeer>().setItemHeight(height);
}
