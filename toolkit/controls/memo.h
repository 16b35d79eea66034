#pragma once

#include <string>

#include "toolkit/control.h"

// The scroll bars a memo shows.
enum class ScrollBars { none, horizontal, vertical, both };
constexpr bool hasHorizontalBar(ScrollBars bars) noexcept
{
    return bars == ScrollBars::horizontal || bars == ScrollBars::both;
}
constexpr bool hasVerticalBar(ScrollBars bars) noexcept
{
    return bars == ScrollBars::vertical || bars == ScrollBars::both;
}

// What draws the kind: its peer, one per backend.
class MemoPeer : public TextPeer {
public:
    // With a horizontal bar, lines are not wrapped.
    virtual void setScrollBars(ScrollBars bars) = 0;
};

// A multi-line edit. Published: text (lines separated by "\n"), scrollBars
// (none, horizontal, vertical, both; with a horizontal bar lines are not
// wrapped, as the platform's memo does).
class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);

    std::string text() const { return text_; }
    void setText(const std::string& text);
    ScrollBars scrollBars() const noexcept { return scrollBars_; }
    void setScrollBars(ScrollBars bars);
    // The scroll bars by their name in a description.
    std::string scrollBarsName() const;
    void setScrollBarsName(const std::string& name);

private:
    std::string text_;
    ScrollBars scrollBars_ = ScrollBars::none;
};
