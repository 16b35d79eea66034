#pragma once

#include <string>

#include "toolkit/control.h"

class LongTextEdit;

// A single-line edit. Published: text.
//
// The text has no length limit, and a text of any length is set at once: the
// field lays out only what it can show (see longtextedit.h).
class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner);

    std::string text() const;
    void setText(std::string text);

private:
    LongTextEdit* edit_;
};
