#pragma once

#include <string>

#include "toolkit/control.h"

// A multi-line edit. Published: text (lines separated by "\n"), scrollBars
// (none, horizontal, vertical, both; with a horizontal bar lines are not
// wrapped, as the platform's memo does).
class TMemo : public TControl {
public:
    explicit TMemo(TComponent* owner);

    std::string text() const { return text_; }
    void setText(const std::string& text);
    std::string scrollBars() const { return scrollBars_; }
    void setScrollBars(const std::string& which);

private:
    std::string text_;
    std::string scrollBars_ = "none";
};
