#pragma once

#include <string>

#include "toolkit/control.h"

// A single-line edit. Published: text.
//
// The text has no length limit, and a text of any length is set at once: the
// backend lays out only what the field can show.
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);

    std::string text() const { return text_; }
    void setText(std::string text);

private:
    std::string text_;
};
