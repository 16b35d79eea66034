#pragma once

#include <string>

#include "toolkit/control.h"

class QCheckBox;

// A check box. Published: caption, checked; event OnClick.
//
// OnClick runs after the state has changed, and only when it really changed:
// for a click or the Space key, and equally when code sets the state.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TComponent* owner);

    std::string caption() const;
    void setCaption(const std::string& caption);
    bool checked() const;
    void setChecked(bool on);

private:
    QCheckBox* box_;
};
