#pragma once

#include <string>

#include "toolkit/control.h"

class QLabel;

// A text on the window. It takes the size its description gives and grows,
// to the right and downwards, only where its caption would otherwise be
// clipped in the font the window really uses.
//
// Published: caption, focusControl (the name of the control it labels: a
// screen reader then names that control by the label's caption).
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    std::string caption() const;
    void setCaption(const std::string& caption);
    void setBounds(int left, int top, int width, int height) override;

    // The control this label names, or null.
    TControl* focusControl() const noexcept { return focusControl_; }
    void loaded() override;

private:
    QLabel* label_;
    std::string focusControlName_;
    TControl* focusControl_ = nullptr;
};
