#pragma once

#include <string_view>

#include "toolkit/form.h"

// A window built from a description given by the test.
class TTestForm : public TForm {
public:
    TTestForm(TComponent* owner, std::string_view description, const HandlerTable& handlers = {})
        : TForm(owner)
    {
        loadDescription(description, "TTestForm", handlers);
    }
};
