#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"

// A list of text rows, kept in the order in which they were added.
// Published: itemHeight (pixels per row).
class TListBox : public TControl {
public:
    explicit TListBox(TComponent* owner);

    void clear();
    void addItem(const std::string& text);
    int count() const noexcept { return static_cast<int>(items_.size()); }
    std::string item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    int itemHeight() const noexcept { return itemHeight_; }
    void setItemHeight(int height);

private:
    std::vector<std::string> items_;
    int itemHeight_ = 13;
};
