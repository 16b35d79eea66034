// Runs a sequence of value-set operations, read from the input, on two sets
// and on a reference set for each, which follows the operations' rules word
// for word. After every operation each set must hold exactly its model's
// entries, in the same order, with the same flag.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/errors.h"
#include "superposition/superposition.h"
#include "superposition/textrules.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/superposition/referenceset.h"
#include "tests/superposition/splittokens.h"

namespace {

// Reads the operation list from the input, front to back.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int32_t value()
    {
        // Mostly small values, so that sums meet and repeat; now and then a
        // full 32-bit one, for the wrap-around.
        const std::uint8_t kind = byte();
        if (kind < 0xf0)
            return static_cast<std::int8_t>(byte());
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = (bits << 8) | byte();
        return static_cast<std::int32_t>(bits);
    }
    std::string text()
    {
        const std::size_t length = std::min<std::size_t>(byte() % 32, size_ - std::min(pos_, size_));
        std::string s(reinterpret_cast<const char*>(data_) + pos_, length);
        pos_ += length;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Larger results make a run slow without reaching new code.
constexpr std::size_t largestResult = 1 << 14;

void checkSame(const TSuperPosition& set, const ReferenceSet& model, int step)
{
    const std::string where = "after operation " + std::to_string(step);
    FUZZ_CHECK(set.eindeutig() == model.unique, where + ": flag");
    FUZZ_CHECK(set.values() == model.values, where + ": entries");
    FUZZ_CHECK(set.count() == static_cast<std::int32_t>(model.values.size()), where + ": count");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TComponent owner(nullptr);
    TSuperPosition* sets[2] = {new TSuperPosition(&owner), new TSuperPosition(&owner)};
    ReferenceSet models[2];
    Reader in(data, size);

    for (int step = 0; !in.done(); ++step) {
        const std::uint8_t code = in.byte();
        const int i = code & 1;
        const int j = (code >> 1) & 1; // the other operand, possibly the same set
        TSuperPosition& set = *sets[i];
        ReferenceSet& model = models[i];
        switch ((code >> 2) % 10) {
        case 0:
        case 1: {
            const std::int32_t value = in.value();
            FUZZ_CHECK(set.contains(value) == model.contains(value), "contains " + std::to_string(value));
            if (model.values.size() < largestResult) {
                set.add(value);
                model.add(value);
            }
            break;
        }
        case 2: {
            const bool on = (code >> 6) & 1;
            set.setEindeutig(on);
            model.setEindeutig(on);
            break;
        }
        case 3:
            if (model.values.size() + models[j].values.size() <= largestResult) {
                set.addAll(*sets[j]);
                model.addAll(models[j].values);
            }
            break;
        case 4:
            if (model.values.size() * models[j].values.size() <= largestResult) {
                set.plus(*sets[j]);
                model.plus(models[j].values);
            }
            break;
        case 5: {
            const std::string text = in.text();
            if (model.values.size() * splitTokens(text).size() <= largestResult) {
                const std::optional<std::string> bad = model.plusValues(text);
                checkStopsAt([&] { set.plusValues(text); }, bad, "plusValues");
            }
            break;
        }
        case 6: {
            const std::string text = in.text();
            const std::optional<std::string> bad = model.addValues(text);
            checkStopsAt([&] { set.addValues(text); }, bad, "addValues");
            break;
        }
        case 7:
            set.sort();
            model.sort();
            break;
        case 8:
            set.clear();
            model.clear();
            break;
        case 9: {
            // The text form, read back into the other set.
            const std::string text = set.valuesAsString();
            sets[1 - i]->setValuesAsString(text);
            models[1 - i].clear();
            FUZZ_CHECK(!models[1 - i].addValues(text), "text form " + shown(text));
            break;
        }
        }
        checkSame(*sets[0], models[0], step);
        checkSame(*sets[1], models[1], step);
    }
    return 0;
}
