#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/component.h"

// The kinds of component a description can declare, by name. The toolkit's
// own controls (TLabel, TEdit, TMemo, TListBox, TButton, TCheckBox, TPanel)
// are known from the start; every other kind, such as a program's value set,
// is registered by whoever owns it before a description declares it.
//
// A constructor creates the component with the window as its owner; a
// visible control is placed on its parent control by the loader afterwards.
using KindConstructor = std::function<TComponent*(TComponent* owner)>;

// Adds a kind, or replaces the constructor of a kind of that name.
void registerKind(const std::string& kind, KindConstructor construct);

// The constructor of a component class T that takes its owner.
template <typename T>
KindConstructor constructorOf()
{
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
}

// The constructor of a kind; fails with a DescriptionError for an unknown kind.
const KindConstructor& kindConstructor(std::string_view kind);
