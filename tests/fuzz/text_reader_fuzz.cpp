// Feeds any text to a value set the three ways a user's text reaches one:
// addValues, writing valuesAsString, and plusValues, on a unique and on a
// non-unique set. Each must end exactly as the text rules say, computed here
// on a plain list: the values of the tokens before the first one that is no
// integer, and a conversion error naming that token, or no error at all.
// After success the text form must read back to the very same entries.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "superposition/superposition.h"
#include "superposition/textrules.h"
#include "tests/fuzz/fuzzcheck.h"
#include "core/errors.h"

namespace {

// What a set must hold after reading a text, and the token that stopped the
// reading, if one did.
struct Outcome {
    PosArray values;
    std::optional<std::string> badToken;
};

Outcome expectedAfterAdding(PosArray start, bool unique, const std::string& text)
{
    Outcome outcome{std::move(start), std::nullopt};
    std::unordered_set<std::int32_t> held(outcome.values.begin(), outcome.values.end());
    for (const std::string& token : splitTokens(text)) {
        std::int32_t value = 0;
        if (!tryReadInt32(token, value)) {
            outcome.badToken = token;
            break;
        }
        if (!unique || held.insert(value).second)
            outcome.values.push_back(value);
    }
    return outcome;
}

PosArray expectedSums(const PosArray& left, const PosArray& right, bool unique)
{
    if (left.empty() || right.empty())
        return left;
    PosArray sums;
    std::unordered_set<std::int32_t> held;
    for (std::int32_t a : left)
        for (std::int32_t b : right) {
            const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                                       static_cast<std::uint32_t>(b));
            if (!unique || held.insert(sum).second)
                sums.push_back(sum);
        }
    return sums;
}

std::string textForm(const PosArray& values)
{
    std::string text;
    for (std::int32_t value : values) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(value);
    }
    return text;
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
    FUZZ_CHECK(set.values() == expected, what + ": holds " + shown(textForm(set.values())) +
                                             " instead of " + shown(textForm(expected)));
    FUZZ_CHECK(set.count() == static_cast<std::int32_t>(expected.size()), what + ": count");
}

void checkReadingWith(bool unique, const std::string& text)
{
    const std::string mode = unique ? "unique set" : "non-unique set";
    const PosArray start = {3, -1, 3, 0};
    const PosArray held = unique ? PosArray{3, -1, 0} : start;
    TComponent owner(nullptr);

    TSuperPosition* added = newSet(owner, unique, start);
    const Outcome afterAdding = expectedAfterAdding(held, unique, text);
    checkStopsAt([&] { added->addValues(text); }, afterAdding.badToken, mode + " addValues");
    checkSet(*added, afterAdding.values, mode + " addValues");

    TSuperPosition* written = newSet(owner, unique, start);
    const Outcome afterWriting = expectedAfterAdding({}, unique, text);
    checkStopsAt([&] { written->setValuesAsString(text); }, afterWriting.badToken,
                mode + " setValuesAsString");
    checkSet(*written, afterWriting.values, mode + " setValuesAsString");

    const std::string form = written->valuesAsString();
    FUZZ_CHECK(form == textForm(afterWriting.values), mode + ": text form " + shown(form));
    TSuperPosition* reread = newSet(owner, unique, {});
    reread->addValues(form);
    checkSet(*reread, written->values(), mode + " text form read back");

    TSuperPosition* summed = newSet(owner, unique, held);
    const PosArray sums = afterWriting.badToken ? held
                                                : expectedSums(held, afterWriting.values, unique);
    checkStopsAt([&] { summed->plusValues(text); }, afterWriting.badToken, mode + " plusValues");
    checkSet(*summed, sums, mode + " plusValues");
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
