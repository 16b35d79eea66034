#include "toolkit/kindregistry.h"

#include "core/errors.h"
#include "toolkit/controlkindheaders.h"
#include "toolkit/controlkinds.h"

namespace {

const KindTable& toolkitKinds()
{
#define TOOLKIT_KIND_ENTRY(Kind) {"T" #Kind, constructorOf<T##Kind>()},
    static const KindTable kinds = {TOOLKIT_CONTROL_KINDS(TOOLKIT_KIND_ENTRY)};
#undef TOOLKIT_KIND_ENTRY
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
