/*
 * Checks how a set of 32-bit integers reads, prints, combines and sorts its entries, with and
 * without its uniqueness flag. Much of it is table driven: a row gives a starting set and a
 * lambda, the test body runs the lambda once and compares entries and flag, and a second fixture
 * does this under a lowered entry limit where the step must be refused. Text reading has its own
 * table, in which the message and the entries left behind are checked together. Single tests cover
 * ownership, properties, long sorts and the size of a sum. Entries are compared as sequences, so
 * their order is part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/errors.h"
#include "superposition/superposition.h"
#include "tests/namedrows.h"
#include "tests/superposition/support.h"

namespace {

using Values = std::vector<std::int32_t>;
using Operation = std::function<void(TSuperPosition&)>;

TEST(ValueSet, NewSetIsEmptyAndUnique)
{
    // The flag is on from the start, so a test that needs repeats has to switch it off before it
    // adds anything.
    TSuperPosition set(nullptr);
    EXPECT_EQ(set.count(), 0);
    EXPECT_TRUE(set.eindeutig());
    EXPECT_EQ(set.valuesAsString(), "");
    // Zero and both extremes are probed because a set that used one of them to mark a free slot
    // would report it as present here.
    for (std::int32_t x : {0, 1, -1, INT_MIN, INT_MAX})
        EXPECT_FALSE(set.contains(x)) << x;
}

struct StepCase : NamedRow {
    bool unique;
    Values start;
    // The rows pass generic lambdas; storing them in this type settles their auto& parameter as
    // TSuperPosition&.
    Operation step;
    Values expected;
    std::optional<bool> uniqueAfter = {}; // none: the step keeps the flag
};

// Each row starts from a set with the given flag and entries, runs one step,
// and names the entries and the flag it must leave.
class SetStep : public ::testing::TestWithParam<StepCase> {};

// Some rows show that the flag's bookkeeping follows the entries. Clearing the unique set {1, 2}
// and adding 2 twice must give {2}: a 2 still remembered from before the clear would be refused.
// In the off-and-on row {7} grows to 7 7 0 0 while the flag is off, shrinks to 7 0 when it comes
// on, refuses another 0 and takes INT_MIN.
TEST_P(SetStep, LeavesTheEntriesAndTheFlag)
{
    const StepCase& c = GetParam();
    TSuperPosition set(nullptr);
    // Rows whose start holds repeats pass false for the flag; a unique set could not hold such a
    // start.
    fill(set, c.unique, c.start);
    c.step(set);
    EXPECT_EQ(set.values(), c.expected);
    // The count is compared apart from the entries, as it is a separate signed 32-bit result; the
    // cast keeps both sides of one type.
    EXPECT_EQ(set.count(), static_cast<std::int32_t>(c.expected.size()));
    // A row that names no flag expects the one it started with, so a plus or sort that altered it
    // would fail.
    EXPECT_EQ(set.eindeutig(), c.uniqueAfter.value_or(c.unique));
}

// The elementary operations and the uniqueness switch.
INSTANTIATE_TEST_SUITE_P(Elementary, SetStep, ::testing::ValuesIn(std::vector<StepCase>{
    {"add to unique set drops a repeat", true, {1, 2}, [](auto& s) { s.add(2); }, {1, 2}, true},
    {"add to unique set appends a new value", true, {1, 2}, [](auto& s) { s.add(0); }, {1, 2, 0}, true},
    {"add without uniqueness keeps repeats", false, {1, 2}, [](auto& s) { s.add(2); }, {1, 2, 2}, false},
    {"switching off keeps duplicates", false, {1, 2, 2}, [](auto& s) { s.setEindeutig(false); }, {1, 2, 2}, false},
    {"switching on keeps first occurrences", false, {1, 2, 2}, [](auto& s) { s.setEindeutig(true); }, {1, 2}, true},
    {"uniqueness pass of 3 1 3 2 1", false, {3, 1, 3, 2, 1}, [](auto& s) { s.setEindeutig(true); }, {3, 1, 2}, true},
    {"switching an empty set", false, {}, [](auto& s) { s.setEindeutig(true); }, {}, true},
    {"writing true twice", false, {4, 4, 0, 0}, [](auto& s) { s.setEindeutig(true); s.setEindeutig(true); }, {4, 0}, true},
    {"clear keeps the flag", false, {1, 2}, [](auto& s) { s.clear(); s.add(5); s.add(5); }, {5, 5}, false},
    {"clear of a unique set", true, {1, 2}, [](auto& s) { s.clear(); s.add(2); s.add(2); }, {2}, true},
    {"off and on again after adding", true, {7}, [](auto& s) { s.setEindeutig(false); s.add(7); s.add(0); s.add(0); s.setEindeutig(true); s.add(0); s.add(INT_MIN); }, {7, 0, INT_MIN}, true},
    }), RowName());

TEST(ValueSet, ContainsFindsExactlyTheEntries)
{
    for (bool unique : {true, false}) {
        TSuperPosition set(nullptr);
        // The 5 comes twice, so the unique set holds five entries and the other six, yet both must
        // give the same answers.
        fill(set, unique, {0, -1, INT_MIN, INT_MAX, 5, 5});
        for (std::int32_t x : {0, -1, INT_MIN, INT_MAX, 5})
            EXPECT_TRUE(set.contains(x)) << x << " unique " << unique;
        // Near misses: four of these lie next to an entry, such as INT_MIN + 1, and would expose a
        // search that compares rounded or shortened values.
        for (std::int32_t x : {1, -2, INT_MIN + 1, INT_MAX - 1, 6})
            EXPECT_FALSE(set.contains(x)) << x << " unique " << unique;
    }
}

struct TextCase : NamedRow {
    std::string text; // Q stands for a double quote
    bool unique;
    // What the set holds afterwards, including the numbers read ahead of a token that fails.
    Values added;
    // Empty where the whole text is read, otherwise the exact message, which quotes the rejected
    // token.
    std::string error;
};

class AddValues : public ::testing::TestWithParam<TextCase> {};

TEST_P(AddValues, ReadsTheTextForm)
{
    const TextCase& c = GetParam();
    TSuperPosition set(nullptr);
    // Set before the reading, since repeats are dropped as they arrive: "5 5 5" gives one entry
    // with the flag on and three with it off.
    set.setEindeutig(c.unique);
    EXPECT_EQ(errorOf([&] { set.addValues(c.text); }), c.error) << c.text;
    // Checked after a failure too: "3 abc 4" leaves {3}, so the entries ahead of the bad token
    // stay and the 4 behind it is not read.
    EXPECT_EQ(set.values(), c.added) << c.text;
}

// A quoted token may contain blanks, ends at its closing quote even with no blank after it, and
// holds one quote for a doubled one. Hex digits fill the 32-bit pattern, so $FFFFFFFF is -1, while
// decimal 2147483648 is refused. The no-break space does not separate tokens. Its literal is split
// before the 3 because a hex escape takes as many hex digits as follow and would swallow it.
INSTANTIATE_TEST_SUITE_P(ValueSet, AddValues, ::testing::ValuesIn(std::vector<TextCase>{
    {"blanks", "1 2 3", false, {1, 2, 3}, ""},
    {"runs of blanks", "  1   2 ", false, {1, 2}, ""},
    {"tab and line end", "1\t2\r\n3", false, {1, 2, 3}, ""},
    {"empty", "", false, {}, ""},
    {"only blanks", "   ", false, {}, ""},
    {"signs and leading zeros", "-7 +8 007", false, {-7, 8, 7}, ""},
    {"hex spellings", "$1F x1f 0X1F", false, {31, 31, 31}, ""},
    {"extremes", "2147483647 -2147483648", false, {INT_MAX, INT_MIN}, ""},
    {"hex all ones", "$FFFFFFFF", false, {-1}, ""},
    {"repeats kept", "5 5 5", false, {5, 5, 5}, ""},
    {"repeats dropped when unique", "5 5 5", true, {5}, ""},
    {"doubled quote in a token", q("Q12QQQ"), false, {}, notAnInteger(q("12Q"))},
    {"quoted", q("Q12Q"), false, {12}, ""},
    {"quote ends a token", q("Q1Q2"), false, {1, 2}, ""},
    {"open quote", q("Q12"), false, {12}, ""},
    {"word stops the reading", "3 abc 4", false, {3}, notAnInteger("abc")},
    {"comma", "1,2", false, {}, notAnInteger("1,2")},
    {"quoted blank", q("Q1 2Q 3"), false, {}, notAnInteger("1 2")},
    {"empty quotes", q("QQ"), false, {}, notAnInteger("")},
    {"lone quote last", q("1 Q"), false, {1}, notAnInteger("")},
    {"past largest", "2147483648", false, {}, notAnInteger("2147483648")},
    {"minus before hex", "-$10", false, {}, notAnInteger("-$10")},
    {"no break space", "1 2 1 \xc2\xa0" "3", true, {1, 2}, notAnInteger("\xc2\xa0" "3")},
}), RowName());

TEST(ValueSet, AddValuesAppendsToWhatIsThere)
{
    TSuperPosition set(nullptr);
    fill(set, true, {4, 1});
    // 1 and 4 are present already and are skipped; 9 and 2 are appended in the order of the text.
    set.addValues("1 9 4 2");
    EXPECT_EQ(set.values(), (Values{4, 1, 9, 2}));
}

TEST(ValueSet, WritingTheTextReplacesTheContents)
{
    TSuperPosition set(nullptr);
    fill(set, false, {1, 2, 3});
    // The old entries go before the reading starts, so a failure does not bring them back: of 1 2
    // 3 nothing is left, and the 4 read before the x stays.
    EXPECT_EQ(errorOf([&] { set.setValuesAsString("4 x"); }), notAnInteger("x"));
    EXPECT_EQ(set.values(), Values{4});

    set.setValuesAsString("7 7 -1");
    EXPECT_EQ(set.values(), (Values{7, 7, -1}));
    set.setValuesAsString("");
    EXPECT_EQ(set.count(), 0);
}

TEST(ValueSet, TextFormWritesEveryEntryOnce)
{
    struct Row {
        Values values;
        std::string text;
    };
    // The long rows sit on both sides of changes in digit count, such as 9 and 10 or 99999999 and
    // 100000000. INT_MIN is included because its magnitude does not fit a signed 32-bit integer,
    // which breaks a writer that simply negates.
    const std::vector<Row> rows = {
        {{}, ""},
        {{0}, "0"},
        {{1, 2, 2, 3}, "1 2 2 3"},
        {{-5, 10, -100, 7}, "-5 10 -100 7"},
        {{INT_MIN, INT_MAX, -1, 1000000000, -999999999}, "-2147483648 2147483647 -1 1000000000 -999999999"},
        {{9, 10, 99, 100, 9999, 10000, 99999999, 100000000, 999999999, -1000000000, -9, -10},
         "9 10 99 100 9999 10000 99999999 100000000 999999999 -1000000000 -9 -10"},
    };
    for (const Row& r : rows) {
        // The brackets keep the row with the empty text visible in a failure message.
        SCOPED_TRACE("[" + r.text + "]");
        TSuperPosition set(nullptr);
        fill(set, false, r.values);
        EXPECT_EQ(set.valuesAsString(), r.text);
        TSuperPosition back(nullptr);
        // Without this the second 2 of "1 2 2 3" would be lost on the way back and the round trip
        // would fail.
        back.setEindeutig(false);
        back.addValues(set.valuesAsString());
        EXPECT_EQ(back.values(), r.values);
    }
}

TEST(ValueSet, PropertiesAreSetByNameInTheOrderWritten)
{
    TSuperPosition described(nullptr);
    // The flag has to come before the text. Written afterwards, it could not restore the second 3,
    // which a unique set drops while reading, as onlyText shows below.
    described.setProperty("eindeutig", false);
    described.setProperty("valuesAsString", std::string("3 3 1"));
    EXPECT_EQ(described.values(), (Values{3, 3, 1}));
    EXPECT_EQ(described.property("valuesAsString"), PropertyValue(std::string("3 3 1")));
    EXPECT_EQ(described.property("eindeutig"), PropertyValue(false));

    TSuperPosition onlyText(nullptr);
    onlyText.setProperty("valuesAsString", std::string("3 3 1"));
    EXPECT_EQ(onlyText.values(), (Values{3, 1}));
}

TEST(ValueSet, OwnerReleasesTheSet)
{
    TComponent owner(nullptr);
    // The test has no delete of its own: the owner given to the constructor is to free the set
    // when it goes out of scope.
    auto* set = new TSuperPosition(&owner);
    set->setName("Wurf");
    EXPECT_EQ(owner.findComponent("Wurf"), set);
    // A failing read leaves no temporary set behind with the owner.
    EXPECT_EQ(errorOf([&] { set->plusValues("1 y"); }), notAnInteger("y"));
    EXPECT_EQ(owner.components().size(), 1u);
}

const Values dice = {1, 2, 3, 4, 5, 6};
// The 36 sums in the order plus forms them: the receiver's entry is the outer loop and the other
// set's the inner one, so 1+1 to 1+6 come first, then 2+1 to 2+6. With the flag on, the first
// occurrences of this list remain.
const Values diceSums = {2, 3, 4, 5, 6, 7, 3, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8, 9,
                         5, 6, 7, 8, 9, 10, 6, 7, 8, 9, 10, 11, 7, 8, 9, 10, 11, 12};

// Combining and sorting keep the flag.
INSTANTIATE_TEST_SUITE_P(Combining, SetStep, ::testing::ValuesIn(std::vector<StepCase>{
    {"plus of dice, all sums", false, dice, [](auto& s) { s.plus(s); }, diceSums},
    {"plus of dice, unique", true, dice, [](auto& s) { s.plus(s); }, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"plus with empty other", true, {1, 2, 3}, [](auto& s) { TSuperPosition e(nullptr); s.plus(e); }, {1, 2, 3}},
    {"plus on empty receiver", false, {}, [](auto& s) { TSuperPosition o(nullptr); o.add(1); s.plus(o); }, {}},
    {"plus of 1 2 with itself", false, {1, 2}, [](auto& s) { s.plus(s); }, {2, 3, 3, 4}},
    {"plus wraps around", false, {INT_MAX}, [](auto& s) { s.plusValues("1"); }, {INT_MIN}},
    {"plus wraps around below", true, {INT_MIN, -1}, [](auto& s) { s.plusValues("-1 1"); }, {INT_MAX, INT_MIN + 1, -2, 0}},
    {"plus with another set", false, {10, 20}, [](auto& s) { TSuperPosition o(nullptr); o.setEindeutig(false); o.addValues("1 1 -10"); s.plus(o); }, {11, 11, 0, 21, 21, 10}},
    {"plusValues on unique set", true, {1, 2, 3}, [](auto& s) { s.plusValues("0 10"); }, {1, 11, 2, 12, 3, 13}},
    {"plusValues 1 1, flag false", false, {5}, [](auto& s) { s.plusValues("1 1"); }, {6, 6}},
    {"plusValues 1 1, flag true", true, {5}, [](auto& s) { s.plusValues("1 1"); }, {6}},
    {"plusValues without tokens", false, {1, 2}, [](auto& s) { s.plusValues("  "); }, {1, 2}},
    {"unique plus keeps first occurrences", true, {0, 5, -5}, [](auto& s) { s.plusValues("5 0 -5"); }, {5, 0, -5, 10, -10}},
    {"addAll into unique set", true, {}, [](auto& s) { TSuperPosition o(nullptr); o.setEindeutig(false); o.addValues("1 1 2"); s.addAll(o); }, {1, 2}},
    {"addAll into plain set", false, {}, [](auto& s) { TSuperPosition o(nullptr); o.setEindeutig(false); o.addValues("1 1 2"); s.addAll(o); }, {1, 1, 2}},
    {"addAll drops values present", true, {2, 7}, [](auto& s) { TSuperPosition o(nullptr); o.addValues("7 3 2"); s.addAll(o); }, {2, 7, 3}},
    {"addAll of itself, flag false", false, {1, 2, 2}, [](auto& s) { s.addAll(s); }, {1, 2, 2, 1, 2, 2}},
    {"addAll of itself, flag true", true, {1, 2}, [](auto& s) { s.addAll(s); }, {1, 2}},
    {"sort", false, {3, -1, 2, -1}, [](auto& s) { s.sort(); }, {-1, -1, 2, 3}},
    {"sort of extremes", true, {INT_MAX, 0, INT_MIN, -1, 1}, [](auto& s) { s.sort(); }, {INT_MIN, -1, 0, 1, INT_MAX}},
    {"sort of one entry", false, {9}, [](auto& s) { s.sort(); }, {9}},
    {"sort of nothing", false, {}, [](auto& s) { s.sort(); }, {}},
}), RowName());

TEST(ValueSet, PlusValuesWithABadTokenLeavesTheSetUnchanged)
{
    for (bool unique : {true, false}) {
        SCOPED_TRACE(unique ? "unique" : "not unique");
        TSuperPosition set(nullptr);
        fill(set, unique, {1, 2});
        // Unlike addValues, which keeps what it read, plusValues is all or nothing: 1 and 2 are
        // valid addends ahead of the bad token, yet no sum may reach the set.
        EXPECT_EQ(errorOf([&] { set.plusValues("1 2 0x 3"); }), notAnInteger("0x"));
        EXPECT_EQ(set.values(), (Values{1, 2}));
        EXPECT_EQ(set.eindeutig(), unique);
    }
}

// Sorting a list long enough for the radix passes, with the extremes in it.
TEST(ValueSet, SortOrdersLongListsBySignedValue)
{
    TSuperPosition set(nullptr);
    // The generated list contains repeats, and the expected list keeps them, so the set must not
    // drop any.
    set.setEindeutig(false);
    Values expected;
    std::uint32_t x = 12345;
    for (int i = 0; i < 5000; ++i) {
        // Unsigned arithmetic wraps by definition, and the start value is constant, so the same
        // list is sorted on each run.
        x = x * 1664525u + 1013904223u;
        // Every seventh value is cut down to 0 to 49, which puts 715 values into 50 places and
        // guarantees repeats; the others spread over the 32-bit range, and the cast turns those
        // from 2147483648 up into negative numbers.
        const auto v = static_cast<std::int32_t>(i % 7 == 0 ? x % 50 : x);
        set.add(v);
        expected.push_back(v);
    }
    set.add(INT_MIN);
    set.add(INT_MAX);
    expected.push_back(INT_MIN);
    expected.push_back(INT_MAX);
    std::sort(expected.begin(), expected.end());
    set.sort();
    EXPECT_EQ(set.values(), expected);
}

TEST(ValueSet, PlusRefusesMoreEntriesThanACountHolds)
{
    // 46341 × 46341 sums are more than 2147483647: refused before any of them
    // is formed, which would take eight gigabytes.
    TSuperPosition set(nullptr);
    // With the flag off each pair counts: 46341 × 46341 is 2147488281, just above the limit. The
    // distinct sums, 0 to 92680, would be far fewer.
    set.setEindeutig(false);
    for (int i = 0; i < 46341; ++i)
        set.add(i);
    EXPECT_EQ(errorOf([&] { set.plus(set); }), tooMany);
    EXPECT_EQ(set.count(), 46341);
    EXPECT_EQ(set.values().back(), 46340);
    EXPECT_FALSE(set.eindeutig());
}

#if SIZE_MAX <= UINT32_MAX
// Built just where a size has at most 32 bits. 46340 × 46341 is 2147441940, which a signed 32-bit
// count can still hold, so this reaches the allocation that the test above stops short of.
TEST(ValueSet, PlusBeyondTheAddressSpaceFailsWithTheMemoryError)
{
    // Where addresses have 32 bits (WebAssembly), 46340 × 46341 sums pass the
    // entry limit but would take eight of the four gigabytes there are: the
    // set reports the lack of memory and keeps what it held.
    TSuperPosition set(nullptr);
    set.setEindeutig(false);
    for (int i = 0; i < 46340; ++i)
        set.add(i);
    TSuperPosition other(nullptr);
    other.setEindeutig(false);
    for (int i = 0; i < 46341; ++i)
        other.add(i);
    EXPECT_EQ(errorOf([&] { set.plus(other); }), "Zu wenig Arbeitsspeicher");
    EXPECT_EQ(set.count(), 46340);
    EXPECT_EQ(set.values().back(), 46339);
}
#endif

struct LimitCase : NamedRow {
    bool unique;
    Values start;
    Operation step;
    // Either the starting entries or, for the operations that add one value after another, the
    // first six.
    Values after; // what the set holds after the refusal
};

class EntryLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(EntryLimit, StopsTheOperationAndTheSetGoesOnWorking)
{
    // The object needs a name: a temporary would be destroyed at the end of this statement, before
    // the set is filled.
    const LoweredLimit limit(6);
    const LimitCase& c = GetParam();
    TSuperPosition set(nullptr);
    fill(set, c.unique, c.start);
    EXPECT_EQ(errorOf([&] { c.step(set); }), tooMany);
    EXPECT_EQ(set.values(), c.after);
    EXPECT_EQ(set.eindeutig(), c.unique);
    // The set goes on working after the refusal.
    set.clear();
    // Adding works again only if clear gave back the room of the refused step, and the count of 1
    // or 2 shows that the flag still acts on new entries.
    set.addValues("4 4");
    EXPECT_EQ(set.count(), c.unique ? 1 : 2);
}

// The limit is six. The unique addAll finds 3 present and four new values, which would make seven,
// so it adds none of them. The plain addAll doubles three entries to six, and its second call is
// refused whole. Reading text differs: addValues skips the repeats of 1 and 2, fills up to 6 and
// stops at 7, keeping what it has.
INSTANTIATE_TEST_SUITE_P(ValueSet, EntryLimit, ::testing::ValuesIn(std::vector<LimitCase>{
    {"add beyond the limit", false, {1, 2, 3, 4, 5, 6}, [](auto& s) { s.add(1); }, {1, 2, 3, 4, 5, 6}},
    {"plus, unique", true, {0, 1, 2}, [](auto& s) { s.plusValues("0 10 20"); }, {0, 1, 2}},
    {"plus, all sums", false, {0, 1, 2}, [](auto& s) { s.plusValues("0 10 20"); }, {0, 1, 2}},
    {"addAll, unique", true, {1, 2, 3}, [](auto& s) { TSuperPosition o(nullptr); o.addValues("3 4 5 6 7"); s.addAll(o); }, {1, 2, 3}},
    {"addAll, plain", false, {1, 2, 3}, [](auto& s) { s.addAll(s); s.addAll(s); }, {1, 2, 3, 1, 2, 3}},
    {"addValues keeps what it added", true, {1}, [](auto& s) { s.addValues("1 2 3 2 4 5 6 7 8"); }, {1, 2, 3, 4, 5, 6}},
    {"setValuesAsString keeps what it added", false, {9}, [](auto& s) { s.setValuesAsString("1 1 1 1 1 1 1"); }, {1, 1, 1, 1, 1, 1}},
    {"plusValues reading too many", false, {1}, [](auto& s) { s.plusValues("1 2 3 4 5 6 7"); }, {1}},
}), RowName());

TEST(ValueSet, ExactlyAtTheEntryLimitIsAllowed)
{
    const LoweredLimit limit(6);
    // 0 1 2 plus 0 10 gives six sums.
    TSuperPosition set(nullptr);
    fill(set, true, {0, 1, 2});
    // Three entries and four addends make twelve pairs but six different sums, so for a unique set
    // the limit must not be applied to the repeats in the text.
    set.plusValues("0 10 0 10");
    EXPECT_EQ(set.values(), (Values{0, 10, 1, 11, 2, 12}));
}

} // namespace
