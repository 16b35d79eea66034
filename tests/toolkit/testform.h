#pragma once

#include <string_view>

#include "toolkit/form.h"
#include "toolkit/formloader.h"

// A window built from a description given by the test, with the kinds from
// outside the toolkit that the test hands in.
class TTestForm : public TForm {
public:
    TTestForm(TComponent* owner, std::string_view description, const HandlerTable& handlers = {},
              const KindTable& outsideKinds = {})
        : TForm(owner)
    {
        loadForm(*this, description, "TTestForm", handlers, outsideKinds);
    }
};
