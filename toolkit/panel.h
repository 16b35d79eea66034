#pragma once

#include <string>

#include "toolkit/control.h"

class QFrame;

// A panel: a raised bevel around controls that sit on it. Its caption, if
// any, is drawn in its middle. It takes no keyboard focus itself.
class TPanel : public TControl {
public:
    explicit TPanel(TComponent* owner);

    QWidget* containerWidget() const override { return widget(); }
    std::string caption() const;
    void setCaption(const std::string& caption);
};
