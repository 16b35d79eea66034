/*
 * Looks up the constructor for a kind's name, first in the toolkit's fixed table and then in the
 * table the caller hands in.
 */
#include "toolkit/kindregistry.h"

#include "core/errors.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/checkbox.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/listbox.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/panel.h"

namespace {

const KindTable& toolkitKinds()
{
    // Built once, on the first lookup, and never changed, so references into it stay valid.
    static const KindTable kinds = {
        {"TLabel", constructorOf<TLabel>()},     {"TEdit", constructorOf<TEdit>()},
        {"TMemo", constructorOf<TMemo>()},       {"TListBox", constructorOf<TListBox>()},
        {"TButton", constructorOf<TButton>()},   {"TCheckBox", constructorOf<TCheckBox>()},
        {"TPanel", constructorOf<TPanel>()},
    };
    return kinds;
}

} // namespace

bool isToolkitKind(std::string_view kind)
{
    return toolkitKinds().find(kind) != toolkitKinds().end();
}

const KindConstructor& kindConstructor(std::string_view kind, const KindTable& outsideKinds)
{
    // The toolkit's kinds come first, so an outside entry named TLabel is never reached.
    if (auto it = toolkitKinds().find(kind); it != toolkitKinds().end())
        return it->second;
    // This reference points into the caller's table, which must outlive its use.
    if (auto it = outsideKinds.find(kind); it != outsideKinds.end())
        return it->second;
    throw DescriptionError("Unbekannte Komponentenart " + std::string(kind));
}
