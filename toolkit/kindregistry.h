#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/component.h"

// The kinds of component a description can declare, by name. The toolkit's
// own controls (every kind of toolkit/controlkinds.h, by its class name) are
// always known; every other kind, such as a program's value set, is
// handed to the loader by the window that declares it.
//
// A constructor creates the component with the window as its owner; a
// visible control is placed on its parent control by the loader afterwards.
using KindConstructor = std::function<TComponent*(TComponent* owner)>;
using KindTable = std::map<std::string, KindConstructor, std::less<>>;

// The constructor of a component class T that takes its owner.
template <typename T>
KindConstructor constructorOf()
{
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
}

// True for the kinds the toolkit owns.
bool isToolkitKind(std::string_view kind);

// The constructor of a kind, the toolkit's own or one of the outside kinds;
// fails with a DescriptionError for an unknown kind.
const KindConstructor& kindConstructor(std::string_view kind, const KindTable& outsideKinds);
