#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "toolkit/form.h"
#include "toolkit/kindregistry.h"

// The handlers a window unit offers to its description, by name.
using HandlerTable = std::map<std::string, std::function<void()>, std::less<>>;

// Builds a window from its description (see description.h): the first
// declaration, of the kind windowKind, sets the window's own properties; every
// further one creates a component, of one of the toolkit's kinds (see
// kindregistry.h) or of one of the kinds handed in (such as a program's value
// set), with the window as its owner and on the named parent control, names
// it and applies its properties in the order written. Events are bound last,
// by handler name from the table, so that no handler runs while the window is
// being built.
//
// Anything unknown (kind, parent, property, event, handler) or repeated (a
// name) fails with a DescriptionError naming the line; so does a handler of
// the table that no event binds.
void loadForm(TForm& form, std::string_view description, std::string_view windowKind,
              const HandlerTable& handlers, const KindTable& outsideKinds = {});
