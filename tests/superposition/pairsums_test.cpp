/*
 * Feeds lists of pseudo-random values to distinctPairSumsStreaming and distinctPairSumsPartitioned
 * and compares what the two produce. A table row gives the two list lengths and a value generator,
 * and one engine with a fixed seed fills both lists, so a failure can be repeated. A separate test
 * lowers the entry limit and expects the same error from both functions.
 */
#include <gtest/gtest.h>

#include <random>

#include "superposition/pairsums.h"
#include "tests/namedrows.h"
#include "tests/superposition/support.h"

// The two ways of finding the distinct pairwise sums must give the same sums
// in the same order, and an index that holds exactly those sums.

namespace {

using Values = std::vector<std::int32_t>;

struct Kind : NamedRow {
    std::size_t n;
    std::size_t m;
    std::function<std::int32_t(std::mt19937&)> value;
};

class PairSums : public ::testing::TestWithParam<Kind> {};

TEST_P(PairSums, StreamingAndPartitionedAgree)
{
    const Kind& k = GetParam();
    std::mt19937 rng(7);
    Values a(k.n), b(k.m);
    for (auto& v : a)
        v = k.value(rng);
    for (auto& v : b)
        v = k.value(rng);
    Values streamed, partitioned;
    ValueIndex streamedIndex, partitionedIndex;
    distinctPairSumsStreaming(a.data(), a.size(), b.data(), b.size(), streamed, streamedIndex);
    distinctPairSumsPartitioned(a.data(), a.size(), b.data(), b.size(), partitioned,
                                partitionedIndex);
    EXPECT_EQ(partitioned, streamed);
    // Equal sizes here and the contains check below together show that this index holds the sums
    // and nothing else.
    EXPECT_EQ(partitionedIndex.size(), partitioned.size());
    EXPECT_EQ(streamedIndex.size(), streamed.size());
    for (std::int32_t v : partitioned)
        ASSERT_TRUE(partitionedIndex.contains(v)) << v;
}

// The small range runs from -20 to 19, so its 10000 pairs give at most 79 sums, -40 to 38. Near
// the ends, INT32_MAX + INT32_MAX wraps to -2.
INSTANTIATE_TEST_SUITE_P(Kinds, PairSums, ::testing::Values(
    Kind{"random, full range", 90, 70, [](std::mt19937& r) { return static_cast<std::int32_t>(r()); }},
    Kind{"small range, sums repeat", 200, 50, [](std::mt19937& r) { return static_cast<std::int32_t>(r() % 40) - 20; }},
    Kind{"one value only", 80, 80, [](std::mt19937&) { return 0; }},
    Kind{"near the ends, sums wrap", 70, 70, [](std::mt19937& r) { return static_cast<std::int32_t>(r() % 9) + (r() % 2 ? INT32_MAX - 8 : INT32_MIN); }},
    Kind{"mixed", 150, 40, [](std::mt19937& r) { return r() % 3 ? static_cast<std::int32_t>(r() % 1000) : static_cast<std::int32_t>(r()); }}),
    RowName());

TEST(PairSumsLimit, BothWaysStopAtTheEntryLimit)
{
    const LoweredLimit limit(100);
    Values a(100), b(100);
    // The sums i + 1000 * j differ for each pair, which makes 10000 distinct sums against a limit
    // of 100.
    for (std::size_t i = 0; i < 100; ++i) {
        a[i] = static_cast<std::int32_t>(i);
        b[i] = static_cast<std::int32_t>(i * 1000);
    }
    Values out;
    ValueIndex index;
    EXPECT_EQ(errorOf([&] { distinctPairSumsStreaming(a.data(), 100, b.data(), 100, out, index); }), tooMany);
    EXPECT_EQ(errorOf([&] { distinctPairSumsPartitioned(a.data(), 100, b.data(), 100, out, index); }), tooMany);
}

} // namespace
