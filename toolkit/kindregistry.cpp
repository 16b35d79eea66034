#include "toolkit/kindregistry.h"

#include <map>

#include "core/errors.h"
#include "toolkit/button.h"
#include "toolkit/checkbox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"

namespace {

std::map<std::string, KindConstructor, std::less<>>& kinds()
{
    static std::map<std::string, KindConstructor, std::less<>> registry = {
        {"TLabel", constructorOf<TLabel>()},     {"TEdit", constructorOf<TEdit>()},
        {"TMemo", constructorOf<TMemo>()},       {"TListBox", constructorOf<TListBox>()},
        {"TButton", constructorOf<TButton>()},   {"TCheckBox", constructorOf<TCheckBox>()},
        {"TPanel", constructorOf<TPanel>()},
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
