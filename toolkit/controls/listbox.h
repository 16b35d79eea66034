#pragma once

#include <string>

#include "toolkit/control.h"

// A list of text rows, kept in the order in which they were added.
// Published: itemHeight (pixels per row).
class TListBox : public TControl {
public:
    explicit TListBox(TComponent* owner);

    void clear();
    void addItem(const std::string& text);
    int count() const;
    std::string item(int index) const;

    int itemHeight() const noexcept { return itemHeight_; }
    void setItemHeight(int height);

private:
    int itemHeight_ = 13;
};
