/*
 * Refuses an entry count above the adjustable limit; a count equal to it passes.
 */
#include "superposition/sizelimit.h"

#include "core/errors.h"

std::int64_t maxEntries = maxEntriesAllowed;

void checkEntryCount(std::uint64_t wanted)
{
    if (wanted > static_cast<std::uint64_t>(maxEntries))
        throw SizeLimitError("Die Wertemenge kann höchstens 2147483647 Werte aufnehmen");
}
