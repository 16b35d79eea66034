#include "toolkit/kindregistry.h"

#include <map>

#include "superposition/superposition.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "core/errors.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"

namespace {

template <typename T>
KindConstructor make()
{
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
}

std::map<std::string, KindConstructor, std::less<>>& kinds()
{
    static std::map<std::string, KindConstructor, std::less<>> registry = {
        {"TLabel", make<TLabel>()},       {"TEdit", make<TEdit>()},
        {"TMemo", make<TMemo>()},         {"TListBox", make<TListBox>()},
        {"TButton", make<TButton>()},     {"TCheckBox", make<TCheckBox>()},
        {"TPanel", make<TPanel>()},       {"TSuperPosition", make<TSuperPosition>()},
    };
    return registry;
}

} // namespace

void registerKind(const std::string& kind, KindConstructor construct)
{
    kinds()[kind] = std::move(construct);
}

const KindConstructor& kindConstructor(std::string_view kind)
{
    auto it = kinds().find(kind);
    if (it == kinds().end())
        throw DescriptionError("Unbekannte Komponentenart " + std::string(kind));
    return it->second;
}
