#include "toolkit/controls/listbox.h"

#include "toolkit/backend.h"

TListBox::TListBox(TComponent* owner) : TControl(owner, backend().createListBox())
{
    publish("itemHeight", &TListBox::itemHeight, &TListBox::setItemHeight);
    peerAs<ListBoxPeer>().setItemHeight(itemHeight_);
}

void TListBox::clear()
{
    peerAs<ListBoxPeer>().clear();
}

void TListBox::addItem(const std::string& text)
{
    peerAs<ListBoxPeer>().addItem(text);
}

int TListBox::count() const
{
    return peerAs<ListBoxPeer>().count();
}

std::string TListBox::item(int index) const
{
    return peerAs<ListBoxPeer>().item(index);
}

void TListBox::setItemHeight(int height)
{
    itemHeight_ = height;
    peerAs<ListBoxPeer>().setItemHeight(height);
}
