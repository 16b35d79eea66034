#include <gtest/gtest.h>

#include <functional>

#include "core/errors.h"
#include "superposition/superposition.h"
#include "tests/namedrows.h"
#include "tests/superposition/failing_allocator.h"
#include "tests/superposition/support.h"

// Makes every allocation of an operation fail in turn, the first, the second,
// and so on until the operation gets through, and checks each time that the
// operation reports the out-of-memory error, leaves the set as the rules allow,
// leaks nothing, and that the set goes on working.

namespace {

using Values = std::vector<std::int32_t>;

// n distinct values that look random: each step is a one-to-one map of the
// 32-bit numbers, so distinct i + seed give distinct values.
Values spread(std::size_t n, std::uint32_t seed)
{
    Values v;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t x = (i + seed) * 2654435761u;
        x ^= x >> 15;
        x *= 0x2c1b3c6du;
        v.push_back(static_cast<std::int32_t>(x));
    }
    return v;
}

std::string textOf(const Values& values)
{
    std::string text;
    for (std::int32_t v : values)
        text += std::to_string(v) + " ";
    return text;
}

struct Case : NamedRow {
    bool unique;
    Values start;
    std::function<void(TSuperPosition& set, TSuperPosition& other)> run;
    Values other;
    // True when a failure may keep the values added before it; otherwise the
    // set must be exactly as before.
    bool keepsWhatItAdded;
};

// The states the set may be left in: as before, or, for an operation that
// keeps what it added, any state on the way to the result.
bool isAllowed(const Values& got, const Values& before, const Values& result, bool keeps)
{
    if (got == before)
        return true;
    if (!keeps || got.size() > result.size())
        return false;
    return std::equal(got.begin(), got.end(), result.begin());
}

// The values and texts of the rows, made before any operation runs, so that
// making them is no allocation of the operation.
const Values many = spread(300, 1);
const Values withRepeats = [] {
    Values v = many;
    v.insert(v.end(), many.begin(), many.begin() + 100);
    return v;
}();
const std::string text = textOf(spread(2000, 7)) + textOf(spread(100, 7));
const std::string shortText = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 2 4";
const std::string quotedText = "\"1\" " + shortText;

class AllocationFailure : public ::testing::TestWithParam<Case> {};

// The set of a row and the other set of its operation, as the row starts them.
struct Operands {
    explicit Operands(const Case& c)
    {
        fill(set, c.unique, c.start);
        fill(other, false, c.other);
    }
    TSuperPosition set{nullptr};
    TSuperPosition other{nullptr};
};

TEST_P(AllocationFailure, EveryFailingAllocationLeavesAWorkingSet)
{
    const Case& c = GetParam();
    // The result without any failure, to compare with.
    Values result;
    {
        Operands operands(c);
        c.run(operands.set, operands.other);
        result = operands.set.values();
    }
    for (std::size_t nth = 1;; ++nth) {
        SCOPED_TRACE("failing allocation " + std::to_string(nth));
        const long liveBefore = failingAllocator::live();
        bool failed = false;
        {
            Operands operands(c);
            TSuperPosition& set = operands.set;
            // The content that may count as "cleared first" for writing the text.
            const Values before = c.keepsWhatItAdded && !c.start.empty() &&
                                          std::string(c.name) == "setValuesAsString"
                                      ? Values{}
                                      : set.values();
            std::string message;
            failingAllocator::failAt(nth);
            try {
                c.run(set, operands.other);
            } catch (const Error& e) {
                failingAllocator::failAt(0);
                message = e.what();
            }
            failingAllocator::failAt(0);
            failed = failingAllocator::failed();
            if (failed) {
                EXPECT_EQ(message, "Zu wenig Arbeitsspeicher");
                EXPECT_TRUE(isAllowed(set.values(), before, result, c.keepsWhatItAdded))
                    << "holds " << set.count() << " entries";
                EXPECT_EQ(set.eindeutig(), c.unique);
                EXPECT_EQ(operands.other.values(), c.other);
                // Still a working set: it takes a value and finds it.
                set.add(123456789);
                EXPECT_TRUE(set.contains(123456789));
                EXPECT_EQ(set.values().back(), 123456789);
            } else {
                EXPECT_EQ(message, "");
                EXPECT_EQ(set.values(), result);
            }
        }
        EXPECT_EQ(failingAllocator::live(), liveBefore) << "blocks leaked";
        if (!failed || ::testing::Test::HasFailure())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, AllocationFailure, ::testing::ValuesIn(std::vector<Case>{
    {"plus, unique", true, many, [](auto& s, auto& o) { s.plus(o); }, spread(40, 900), false},
    {"plus, all sums", false, many, [](auto& s, auto& o) { s.plus(o); }, spread(40, 900), false},
    {"plus of itself", true, spread(60, 3), [](auto& s, auto&) { s.plus(s); }, {}, false},
    {"plusValues, unique", true, many, [](auto& s, auto&) { s.plusValues(shortText); }, {}, false},
    {"plusValues, all sums", false, many, [](auto& s, auto&) { s.plusValues(quotedText); }, {}, false},
    {"addAll, unique", true, many, [](auto& s, auto& o) { s.addAll(o); }, spread(3000, 150), false},
    {"addAll, plain", false, many, [](auto& s, auto& o) { s.addAll(o); }, spread(3000, 150), false},
    {"addAll of itself", false, many, [](auto& s, auto&) { s.addAll(s); }, {}, false},
    {"sort", false, withRepeats, [](auto& s, auto&) { s.sort(); }, {}, false},
    {"uniqueness pass", false, withRepeats, [](auto& s, auto&) { s.setEindeutig(true); }, {}, false},
    {"add", true, many, [](auto& s, auto&) { for (int i = 0; i < 1000; ++i) s.add(i); }, {}, true},
    {"addValues, unique", true, many, [](auto& s, auto&) { s.addValues(text); }, {}, true},
    {"addValues, plain", false, {}, [](auto& s, auto&) { s.addValues(text); }, {}, true},
    {"setValuesAsString", true, many, [](auto& s, auto&) { s.setValuesAsString(text); }, {}, true},
    {"valuesAsString", false, withRepeats, [](auto& s, auto&) { (void)s.valuesAsString(); }, {}, false},
}), RowName());

} // namespace
