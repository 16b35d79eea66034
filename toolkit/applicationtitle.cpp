/*
 * Makes the program's title from its executable's path: directory off, extension off, then lower
 * case after the first character.
 */
#include "toolkit/applicationtitle.h"

#include "toolkit/backend.h"
#include "toolkit/lowercase.h"

std::string applicationTitleFromPath(std::string_view executablePath)
{
    std::string_view name = executablePath;
    if (auto slash = name.rfind('/'); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // The cut is at the first dot, not the last: "/opt/App.v2.bin" gives "App", and a name that
    // starts with a dot gives an empty title.
    if (auto dot = name.find('.'); dot != std::string_view::npos)
        name = name.substr(0, dot);
    if (name.empty())
        return {};
    // The first character keeps its case; it is read whole, however many
    // bytes it takes.
    const std::string first = takeFirstCharacter(name);
    const std::string rest(name);
    return first + (hasBackend() ? backend().lowerCase(rest) : portableLowerCase(rest));
}

std::string applicationTitle()
{
    return hasBackend() ? applicationTitleFromPath(backend().executablePath()) : std::string();
}
