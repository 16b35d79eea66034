#pragma once

#include <string_view>

#include "toolkit/form.h"

// Builds a window from its description (see description.h): the first
// declaration, of the kind windowKind, sets the window's own properties; every
// further one creates a component through the kind registry, with the window
// as its owner and on the named parent control, names it and applies its
// properties in the order written. Events are bound last, by handler name
// from the table, so that no handler runs while the window is being built.
//
// Anything unknown (kind, parent, property, event, handler) or repeated (a
// name) fails with a DescriptionError naming the line; so does a handler of
// the table that no event binds.
void loadForm(TForm& form, std::string_view description, std::string_view windowKind,
              const HandlerTable& handlers);
