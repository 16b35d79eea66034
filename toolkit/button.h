#pragma once

#include <string>

#include "toolkit/control.h"

class QPushButton;

// A push button. Published: caption; event OnClick, for a click with the
// mouse and for Space or Enter while the button has the keyboard focus.
class TButton : public TControl {
public:
    explicit TButton(TComponent* owner);

    std::string caption() const;
    void setCaption(const std::string& caption);

private:
    QPushButton* button_;
};
