#include <gtest/gtest.h>

#include <random>

#include "core/errors.h"
#include "superposition/random.h"
#include "superposition/superposition.h"
#include "superposition/textrules.h"
#include "tests/superposition/referenceset.h"
#include "tests/superposition/support.h"

// Runs long random sequences of operations on a value set and on the
// reference set, which does everything the plain way. The set must hold the
// same entries in the same order as the model after every step.

namespace {

using Values = std::vector<std::int32_t>;

// What the reference set's reading reports: the conversion error's message
// for the token it stopped at, or "".
std::string messageFor(const std::optional<std::string>& badToken)
{
    return badToken ? notAnInteger(*badToken) : "";
}

// Draws values, texts and operations for one sequence.
class Scenario {
public:
    explicit Scenario(unsigned seed) : rng_(seed), style_(rng_() % 4) {}

    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(rng_() % n); }

    std::int32_t value()
    {
        static const std::int32_t specials[] = {0, -1, 1, INT32_MIN, INT32_MAX, INT32_MIN + 1, INT32_MAX - 1};
        switch (below(8) == 0 ? 3 : style_) {
        case 0: return static_cast<std::int32_t>(below(9)) - 4;
        case 1: return static_cast<std::int32_t>(below(2001)) - 1000;
        case 2: return static_cast<std::int32_t>(rng_());
        default: return specials[below(7)];
        }
    }

    // A text of `n` tokens in the accepted spellings, sometimes with a bad one.
    std::string text(std::size_t n)
    {
        std::string t = below(3) == 0 ? " \t" : "";
        const std::size_t bad = below(6) == 0 ? below(static_cast<std::uint32_t>(n + 1)) : n + 1;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == bad) {
                t += below(2) ? "1.5" : "\"\"";
            } else {
                const std::int32_t x = value();
                char hex[16];
                std::snprintf(hex, sizeof hex, "$%X", static_cast<unsigned>(x));
                t += below(4) == 0 ? std::string(hex) : writeInt32(x);
            }
            t += below(5) == 0 ? "\r\n" : " ";
        }
        return t;
    }

    Values values(std::size_t n)
    {
        Values v;
        for (std::size_t i = 0; i < n; ++i)
            v.push_back(value());
        return v;
    }

private:
    std::mt19937 rng_;
    unsigned style_;
};

// Keeps the sums small enough for the reference model's quadratic loops.
constexpr std::size_t maxPairs = 5000;

// One sequence of operations; it stops at the first step where the set and
// the model part, since every later step would only repeat the difference.
void runSequence(unsigned seed)
{
    Scenario s(seed);
    TSuperPosition set(nullptr);
    TSuperPosition other(nullptr);
    ReferenceSet model;
    ReferenceSet otherModel;
    for (int stepNo = 0; stepNo < 40; ++stepNo) {
        const std::uint32_t op = s.below(13);
        std::string step = "step " + std::to_string(stepNo) + " op " + std::to_string(op);
        std::string expected;
        std::string got;
        switch (op) {
        case 0: { // a run of adds, sometimes long enough to grow the index
            const Values v = s.values(s.below(8) == 0 ? 3000 : s.below(20));
            for (std::int32_t x : v) {
                set.add(x);
                model.add(x);
            }
            break;
        }
        case 1: {
            const bool on = s.below(2);
            set.setEindeutig(on);
            model.setEindeutig(on);
            break;
        }
        case 2: {
            const std::string t = s.text(s.below(30));
            got = errorOf([&] { set.addValues(t); });
            expected = messageFor(model.addValues(t));
            step += " text [" + t + "]";
            break;
        }
        case 3: {
            const std::string t = s.text(s.below(12));
            got = errorOf([&] { set.setValuesAsString(t); });
            model.clear();
            expected = messageFor(model.addValues(t));
            break;
        }
        case 4: { // the other set gets fresh entries and its own flag
            const bool on = s.below(2);
            other.setEindeutig(on);
            otherModel.setEindeutig(on);
            other.clear();
            otherModel.clear();
            for (std::int32_t x : s.values(s.below(60))) {
                other.add(x);
                otherModel.add(x);
            }
            break;
        }
        case 5:
            if (model.values.size() * otherModel.values.size() <= maxPairs) {
                set.plus(other);
                model.plus(otherModel.values);
            }
            break;
        case 6:
            if (model.values.size() * model.values.size() <= maxPairs) {
                set.plus(set);
                model.plus(model.values);
            }
            break;
        case 7: {
            const std::string t = s.text(s.below(40));
            if (model.values.size() * 40 <= maxPairs) {
                got = errorOf([&] { set.plusValues(t); });
                expected = messageFor(model.plusValues(t));
            }
            break;
        }
        case 8:
            set.addAll(other);
            model.addAll(otherModel.values);
            break;
        case 9:
            if (model.values.size() < 5000) {
                set.addAll(set);
                model.addAll(model.values);
            }
            break;
        case 10:
            set.sort();
            model.sort();
            break;
        case 11: {
            if (model.values.empty())
                break;
            const std::uint32_t before = randomSeed();
            const std::uint32_t next = before * 134775813u + 1u;
            const auto index = static_cast<std::size_t>(
                (static_cast<std::uint64_t>(next) * model.values.size()) >> 32);
            ASSERT_EQ(set.randomValue(), model.values[index]) << step;
            ASSERT_EQ(randomSeed(), next) << step;
            break;
        }
        default:
            if (s.below(3) == 0) {
                set.clear();
                model.clear();
            }
            ASSERT_EQ(set.valuesAsString(), model.text()) << step;
            break;
        }
        ASSERT_EQ(got, expected) << step;
        ASSERT_EQ(set.values(), model.values) << step;
        ASSERT_EQ(set.eindeutig(), model.unique) << step;
        ASSERT_EQ(set.count(), static_cast<std::int32_t>(model.values.size())) << step;
        for (int probe = 0; probe < 8; ++probe) {
            const std::int32_t x = s.value();
            ASSERT_EQ(set.contains(x), model.contains(x)) << step << " contains " << x;
        }
        // Keeps the sequences from outgrowing the reference model.
        if (model.values.size() > 20000) {
            set.clear();
            model.clear();
        }
    }
}

// Every sequence runs, so that one run names every seed that fails.
TEST(Differential, FastSetMatchesTheReferenceModel)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        runSequence(seed);
    }
}

} // namespace
