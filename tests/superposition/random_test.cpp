/*
 * Pins the number sequence of the random generator and the way a value set picks an entry with it.
 * The seed is state shared by drawIndex, randomValue and seedFromClock, so the tests that expect
 * exact draws set it first. The clock seed is checked against the time read just before and just
 * after it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/errors.h"
#include "superposition/random.h"
#include "superposition/superposition.h"

namespace {

using Draws = std::vector<std::uint32_t>;

TEST(Random, DrawsFollowTheGenerator)
{
    struct Row {
        std::uint32_t n;
        Draws expected;
    };
    // With n = 216 the seed goes from 0 to 1 and then to 134775814; each is scaled as seed * n >>
    // 32, which gives 0 and then 6.
    const std::vector<Row> rows = {
        {216, {0, 6, 185, 43, 58, 145, 68, 34, 80, 91}},
        {6, {0, 0, 5, 1, 1, 4, 1, 0, 2, 2}},
        {0, {0, 0, 0}},
        {1, {0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("n = " + std::to_string(r.n));
        setRandomSeed(0);
        Draws drawn;
        for (std::size_t i = 0; i < r.expected.size(); ++i)
            drawn.push_back(drawIndex(r.n));
        EXPECT_EQ(drawn, r.expected);
    }
    // Every draw advances the seed by the same step, whatever n is.
    setRandomSeed(0);
    drawIndex(0);
    EXPECT_EQ(randomSeed(), 1u);
    drawIndex(0xFFFFFFFFu);
    EXPECT_EQ(randomSeed(), 134775814u);
}

TEST(Random, RandomValueDrawsAnEntry)
{
    // The dice program's 216 sums of three dice, one entry per combination.
    TSuperPosition wurf(nullptr);
    // Without this, equal sums would merge and leave 16 entries, 3 to 18, instead of 216.
    wurf.setEindeutig(false);
    wurf.addValues("1 2 3 4 5 6");
    wurf.plusValues("1 2 3 4 5 6");
    wurf.plusValues("1 2 3 4 5 6");
    ASSERT_EQ(wurf.count(), 216);
    setRandomSeed(0);
    // The draws hit entries 0, 6 and 185, as in the table above: 1+1+1, 1+2+1 and 6+1+6.
    EXPECT_EQ(wurf.randomValue(), 3);
    EXPECT_EQ(wurf.randomValue(), 4);
    EXPECT_EQ(wurf.randomValue(), 13);

    TSuperPosition one(nullptr);
    one.add(-8);
    const std::uint32_t before = randomSeed();
    EXPECT_EQ(one.randomValue(), -8);
    EXPECT_NE(randomSeed(), before);

    TSuperPosition weighted(nullptr);
    weighted.setEindeutig(false);
    weighted.addValues("1 1 2");
    int ones = 0;
    for (int i = 0; i < 3000; ++i)
        ones += weighted.randomValue() == 1;
    // The repeated 1 fills two of three entries, so about 2000 of 3000 draws should give it.
    EXPECT_NEAR(ones, 2000, 100);
}

TEST(Random, RandomValueOfAnEmptySetFailsAfterDrawing)
{
    TSuperPosition empty(nullptr);
    setRandomSeed(41);
    try {
        empty.randomValue();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Die Wertemenge ist leer");
    }
    // drawIndex(0) supplies the seed after one draw, which the failing call must leave behind too.
    setRandomSeed(41);
    drawIndex(0);
    const std::uint32_t expected = randomSeed();
    setRandomSeed(41);
    EXPECT_THROW(empty.randomValue(), Error);
    EXPECT_EQ(randomSeed(), expected);
}

TEST(Random, ClockSeedIsMillisecondsSinceMidnightUtc)
{
    using namespace std::chrono;
    const auto msOfDay = [] {
        const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        return static_cast<std::uint32_t>(ms % 86400000);
    };
    const std::uint32_t before = msOfDay();
    seedFromClock();
    const std::uint32_t seed = randomSeed();
    const std::uint32_t after = msOfDay();
    EXPECT_LT(seed, 86400000u);
    // Past midnight the count restarts near 0, so after would be smaller than before and the
    // bounds would not hold.
    if (before <= after) { // unless midnight passed in between
        EXPECT_LE(before, seed);
        EXPECT_LE(seed, after);
    }
}

} // namespace
