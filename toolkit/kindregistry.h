#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/component.h"

// The kinds of component a description can declare, by name: TLabel, TEdit,
// TMemo, TListBox, TButton, TCheckBox, TPanel and the value set
// TSuperPosition are known from the start.
//
// A constructor creates the component with the window as its owner; a
// visible control is placed on its parent control by the loader afterwards.
using KindConstructor = std::function<TComponent*(TComponent* owner)>;

// Adds a kind, or replaces the constructor of a kind of that name.
void registerKind(const std::string& kind, KindConstructor construct);

// The constructor of a kind; fails with a DescriptionError for an unknown kind.
const KindConstructor& kindConstructor(std::string_view kind);
