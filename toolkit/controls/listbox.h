#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"

// What draws the kind: its peer, one per backend.
class ListBoxPeer : public ControlPeer {
public:
    virtual void clear() = 0;
    // Adds a row of itemHeight pixels, the list's row height, for a platform
    // that sizes its rows one by one.
    virtual void addItem(const std::string& text, int itemHeight) = 0;
    // Pixels per row, for the rows there are (and, on a platform whose list
    // keeps one height for all its rows, those still to come).
    virtual void setItemHeight(int height) = 0;
};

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
