// Feeds any text to a value set the three ways a user's text reaches one:
// addValues, writing valuesAsString, and plusValues, on a unique and on a
// non-unique set. Each must end exactly as the reference set says: the values
// of the tokens before the first one that is no integer, and a conversion
// error naming that token, or no error at all.
// After success the text form must read back to the very same entries.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/errors.h"
#include "superposition/superposition.h"
#include "superposition/textrules.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/superposition/referenceset.h"

namespace {

// A reference set with the given flag that holds the given entries.
ReferenceSet reference(bool unique, const PosArray& values)
{
    ReferenceSet set;
    set.unique = unique;
    for (std::int32_t value : values)
        set.add(value);
    return set;
}

TSuperPosition* newSet(TComponent& owner, bool unique, const PosArray& values)
{
    auto* set = new TSuperPosition(&owner);
    set->setEindeutig(unique);
    for (std::int32_t value : values)
        set->add(value);
    return set;
}

void checkSet(const TSuperPosition& set, const PosArray& expected, const std::string& what)
{
    FUZZ_CHECK(set.values() == expected, what + ": holds " + shown(reference(false, set.values()).text()) +
                                             " instead of " + shown(reference(false, expected).text()));
    FUZZ_CHECK(set.count() == static_cast<std::int32_t>(expected.size()), what + ": count");
}

void checkReadingWith(bool unique, const std::string& text)
{
    const std::string mode = unique ? "unique set" : "non-unique set";
    const PosArray start = {3, -1, 3, 0};
    TComponent owner(nullptr);

    TSuperPosition* added = newSet(owner, unique, start);
    ReferenceSet afterAdding = reference(unique, start);
    const std::optional<std::string> bad = afterAdding.addValues(text);
    checkStopsAt([&] { added->addValues(text); }, bad, mode + " addValues");
    checkSet(*added, afterAdding.values, mode + " addValues");

    TSuperPosition* written = newSet(owner, unique, start);
    ReferenceSet afterWriting = reference(unique, {});
    afterWriting.addValues(text);
    checkStopsAt([&] { written->setValuesAsString(text); }, bad, mode + " setValuesAsString");
    checkSet(*written, afterWriting.values, mode + " setValuesAsString");

    const std::string form = written->valuesAsString();
    FUZZ_CHECK(form == afterWriting.text(), mode + ": text form " + shown(form));
    TSuperPosition* reread = newSet(owner, unique, {});
    reread->addValues(form);
    checkSet(*reread, written->values(), mode + " text form read back");

    TSuperPosition* summed = newSet(owner, unique, start);
    ReferenceSet sums = reference(unique, start);
    sums.plusValues(text);
    checkStopsAt([&] { summed->plusValues(text); }, bad, mode + " plusValues");
    checkSet(*summed, sums.values, mode + " plusValues");
    FUZZ_CHECK(summed->eindeutig() == unique, mode + " plusValues changed the flag");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkReadingWith(true, text);
    checkReadingWith(false, text);
    return 0;
}
