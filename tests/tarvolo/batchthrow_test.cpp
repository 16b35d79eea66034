#include <gtest/gtest.h>

#include "core/numbers/floatingpoint.h"
#include "core/numbers/numberformat.h"
#include "superposition/random.h"
#include "superposition/superposition.h"
#include "tarvolo/batchthrow.h"
#include "tarvolo/drawcount.h"
#include "tests/tarvolo/dicesums.h"

#include <hwy/targets.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <thread>

// Unoptimised or sanitized builds run the two billion draws of the largest
// count too slowly for a test.
#if !defined(__OPTIMIZE__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define INSTRUMENTED_BUILD
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define INSTRUMENTED_BUILD
#endif
#endif

namespace {

std::vector<std::uint32_t> referencePerIndex(std::uint32_t seed, std::uint32_t size, std::uint32_t draws)
{
    setRandomSeed(seed);
    std::vector<std::uint32_t> counts(size);
    for (std::uint32_t i = 0; i < draws; ++i)
        ++counts[drawIndex(size)];
    return counts;
}

struct DrawRun {
    std::uint32_t seed;
    std::uint32_t draws;
};

// Draw counts around the kernel's boundaries: one round of 64 lanes, 15 rounds
// per 4-bit counter, 60 rounds per byte counter.
const std::vector<DrawRun> runs = {
    {0, 0},          {0, 1},           {1, 63},         {2, 64},          {3, 65},
    {4, 959},        {5, 960},         {6, 961},        {7, 3839},        {8, 3840},
    {9, 3841},       {0xFFFFFFFF, 10000}, {123456789, 65536 * 15 + 17}, {86399999, 1000003},
};

// Draw counts around the boundaries of the side-by-side count on every
// target: 1, 2, 15, 16, 30, 60 and 61 rounds of all lanes (8 to 64 lanes on
// the targets here, more with wider vectors), as a 4-bit counter fills in 15
// rounds and a byte counter in 60 rounds or 17 words of 15; and 31, 32, 63,
// 64, 127 and 128 rounds, where a buffer of at most 4 * 255 draws (31 rounds
// of 32 lanes, 63 of 16, 127 of 8) ends, and 62, 126 and 254, where the
// second buffer, drawn while the first is counted, ends.
std::vector<std::uint32_t> boundaryDraws()
{
    std::set<std::uint32_t> draws;
    for (std::uint32_t lanes : {4u, 8u, 16u, 32u, 64u, 128u})
        for (std::uint32_t rounds : {1u, 2u, 15u, 16u, 30u, 31u, 32u, 60u, 61u, 62u, 63u, 64u, 126u, 127u, 128u, 254u})
            for (std::uint32_t d : {rounds * lanes - 1, rounds * lanes, rounds * lanes + 1})
                draws.insert(d);
    return {draws.begin(), draws.end()};
}

// Runs check once on every instruction set the kernel is built for and this
// processor runs, with the target's name on every failure. The first call in
// a test program names the targets in its output.
void onEveryTarget(const std::function<void()>& check)
{
    const std::vector<std::int64_t> targets = drawCountTargets();
    ASSERT_FALSE(targets.empty());
    static const bool listed = [&] {
        std::string names;
        for (std::int64_t target : targets)
            names += std::string(" ") + hwy::TargetName(target);
        std::printf("Highway targets run:%s\n", names.c_str());
        return true;
    }();
    (void)listed;
    for (std::int64_t target : targets) {
        SCOPED_TRACE(std::string("target ") + hwy::TargetName(target));
        chooseDrawCountTarget(target);
        EXPECT_EQ(drawCountTargetInUse(), target) << "in use: " << hwy::TargetName(drawCountTargetInUse());
        check();
    }
    chooseDrawCountTarget(0);
}

TEST(GeneratorStep, JumpsAsFarAsDrawIndexGoes)
{
    for (const DrawRun& r : runs) {
        setRandomSeed(r.seed);
        for (std::uint32_t i = 0; i < r.draws; ++i)
            drawIndex(216);
        EXPECT_EQ(GeneratorStep{}.times(r.draws)(r.seed), randomSeed()) << r.draws;
        const std::uint32_t next = GeneratorStep{}(randomSeed());
        EXPECT_EQ(indexForSeed(next, r.seed), drawIndex(r.seed));
    }
}

TEST(CountDraws, CountsTheSameIndexesAsDrawingOneByOne)
{
    std::mt19937 random(42);
    std::vector<DrawRun> all = runs;
    for (std::uint32_t draws : boundaryDraws())
        all.push_back({static_cast<std::uint32_t>(random()), draws});
    // 216 twice: the same size with other bins must not find the first bins.
    for (std::uint32_t size : {1u, 2u, 6u, 127u, 128u, 129u, 216u, 216u, 255u, 256u, 1000u, 70000u}) {
        std::vector<std::uint8_t> bins(size <= 256 ? size : 0);
        for (std::uint8_t& b : bins)
            b = static_cast<std::uint8_t>(random() % 16);
        for (const DrawRun& r : all) {
            SCOPED_TRACE("size " + std::to_string(size) + ", seed " + std::to_string(r.seed) + ", draws " +
                         std::to_string(r.draws));
            const std::vector<std::uint32_t> expected = referencePerIndex(r.seed, size, r.draws);
            const std::uint32_t seedAfter = randomSeed();

            std::uint32_t seed = r.seed;
            EXPECT_EQ(countDrawsPerIndex(seed, size, r.draws), expected);
            EXPECT_EQ(seed, seedAfter);
            if (bins.empty())
                continue;

            std::array<std::uint64_t, 16> expectedPerBin{};
            for (std::uint32_t i = 0; i < size; ++i)
                expectedPerBin[bins[i]] += expected[i];
            onEveryTarget([&] {
                std::uint32_t kernelSeed = r.seed;
                EXPECT_EQ(countDrawsPerBin(kernelSeed, bins, r.draws), expectedPerBin);
                EXPECT_EQ(kernelSeed, seedAfter);
            });
        }
    }
}

// Everything the window shows of a batch, and where the generator stands.
struct Outcome {
    std::vector<std::string> lines;
    std::string mean;
    Extended sum;
    std::uint32_t seedAfter;
};

template <typename Throw>
Outcome outcomeOf(Throw throwIt, TSuperPosition& wurf, std::uint32_t seed, std::int32_t count)
{
    setRandomSeed(seed);
    const ThrowTally tally = throwIt(wurf, count);
    return {histogramLines(tally), formatGeneral(meanOf(tally, count), ","), tally.sum, randomSeed()};
}

using ThrowFunction = ThrowTally (*)(TSuperPosition&, std::int32_t);

void expectSameOutcome(TSuperPosition& wurf, std::uint32_t seed, std::int32_t count,
                       ThrowFunction reference = throwOneAtATime)
{
    SCOPED_TRACE("seed " + std::to_string(seed) + ", count " + std::to_string(count));
    const Outcome plain = outcomeOf(reference, wurf, seed, count);
    onEveryTarget([&] {
        const Outcome fast = outcomeOf(throwBatch, wurf, seed, count);
        EXPECT_EQ(fast.lines, plain.lines);
        EXPECT_EQ(fast.mean, plain.mean);
        EXPECT_EQ(std::memcmp(&fast.sum, &plain.sum, 10), 0); // the same 80 bits
        EXPECT_EQ(fast.seedAfter, plain.seedAfter);
    });
}

TEST(ThrowBatch, GivesWhatThePlainLoopGives)
{
    const auto wurf = makeDiceSums();
    std::mt19937 random(7);
    for (int i = 0; i < 40; ++i)
        expectSameOutcome(*wurf, random(), static_cast<std::int32_t>(random() % 200000));
    for (std::uint32_t count : boundaryDraws())
        if (count != 0)
            expectSameOutcome(*wurf, random(), static_cast<std::int32_t>(count));
}

// The plain loop through randomValue() takes most of a minute for the largest
// count; this one makes the same draws with the generator's step inlined. It
// adds them up in 64-bit integers, which the extended format's 64-bit
// significand holds as exactly as every partial sum of the plain loop.
ThrowTally throwInlined(TSuperPosition& wurf, std::int32_t count)
{
    const PosArray& values = wurf.values();
    const auto size = static_cast<std::uint32_t>(values.size());
    std::uint32_t seed = randomSeed();
    ThrowTally tally;
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        seed = GeneratorStep{}(seed);
        const std::int32_t r = values[indexForSeed(seed, size)];
        sum += r;
        ++tally.counts[r - lowestSum];
    }
    tally.sum = sum;
    setRandomSeed(seed);
    return tally;
}

// Holds the counts to a number of pieces for as long as it lives.
struct PiecesHeld {
    explicit PiecesHeld(unsigned pieces) { chooseDrawCountPieces(pieces); }
    ~PiecesHeld() { chooseDrawCountPieces(0); }
    PiecesHeld(const PiecesHeld&) = delete;
    PiecesHeld& operator=(const PiecesHeld&) = delete;
};

// One piece, two, three (a count that never splits evenly into lanes), one
// for each core, and more than the cores.
std::vector<unsigned> pieceCounts()
{
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    return {1, 2, 3, cores, cores + 2};
}

// The count from first to first + window - 1 whose mean sum / count, from
// seed, lies nearest to the middle between two of the 15 digits shown, for
// a mean from 10 to below 100 (13 decimals): the one whose text the smallest
// error in the sum or the division would change.
std::int32_t countNearestRoundingEdge(TSuperPosition& wurf, std::uint32_t seed, std::int32_t first,
                                      std::int32_t window)
{
    setRandomSeed(seed);
    const ThrowTally before = throwInlined(wurf, first);
    std::int64_t sum = 0;
    for (std::size_t b = 0; b < sumCount; ++b)
        sum += (lowestSum + static_cast<std::int64_t>(b)) * before.counts[b];
    const PosArray& values = wurf.values();
    const auto size = static_cast<std::uint32_t>(values.size());
    std::uint32_t s = randomSeed();
    std::int32_t best = first;
    double bestDistance = 1;
    for (std::int32_t count = first; count < first + window; ++count) {
        if (count > first) {
            s = GeneratorStep{}(s);
            sum += values[indexForSeed(s, size)];
        }
        // sum * 10^13 modulo count, in two steps that stay within 64 bits.
        const auto c = static_cast<std::uint64_t>(count);
        const std::uint64_t rest = static_cast<std::uint64_t>(sum) % c * 1000000 % c * 10000000 % c;
        const double fraction = static_cast<double>(rest) / static_cast<double>(c);
        if (std::abs(fraction - 0.5) < bestDistance) {
            bestDistance = std::abs(fraction - 0.5);
            best = count;
        }
    }
    return best;
}

TEST(ThrowBatch, GivesWhatThePlainLoopGivesInEveryNumberOfPieces)
{
    const auto wurf = makeDiceSums();
    const std::uint32_t seed = 20240517;
    const std::int32_t edge = countNearestRoundingEdge(*wurf, seed, 3 << 20, 1 << 16);
    // The lanes' rounds, three pieces and the cores all leave a rest here.
    const std::int32_t uneven = 3 * 5 * 7 * 11 * 13 * 17 * 19 * 4 + 1;
    for (unsigned pieces : pieceCounts()) {
        SCOPED_TRACE(std::to_string(pieces) + " pieces");
        const PiecesHeld held(pieces);
        for (std::int32_t count : {edge, uneven, 2, 1})
            expectSameOutcome(*wurf, seed, count, throwInlined);
    }
    // Left to the machine, a count of a few pieces' least size splits where
    // there is more than one core.
    expectSameOutcome(*wurf, seed, (1 << 25) + 3, throwInlined);
}

TEST(ThrowBatch, GivesWhatThePlainLoopGivesForTheLargestCount)
{
#ifdef INSTRUMENTED_BUILD
    GTEST_SKIP() << "two billion draws take minutes in this build; the optimised build runs them";
#endif
    // The emulator that runs the cross-built tests sets TP_EMULATOR.
    if (const char* emulator = std::getenv("TP_EMULATOR"))
        GTEST_SKIP() << "two billion draws on every target take far too long under the emulator " << emulator
                     << "; the smaller counts run there, and this one on the processor itself";
    const auto wurf = makeDiceSums();
    expectSameOutcome(*wurf, 86399999, 2147483647, throwInlined);
}

TEST(ThrowBatch, GivesWhatThePlainLoopGivesForOtherSets)
{
    // Values outside 3 to 18 have no line but count in the sum; a set of more
    // than 256 entries takes the count per index.
    TSuperPosition odd(nullptr);
    odd.setEindeutig(false);
    odd.setValuesAsString("3 3 2147483647 -2147483648 18 0 18");
    TSuperPosition large(nullptr);
    large.setEindeutig(false);
    for (std::int32_t v = 0; v < 1000; ++v)
        large.add(3 + v % 16);
    for (unsigned pieces : pieceCounts()) {
        SCOPED_TRACE(std::to_string(pieces) + " pieces");
        const PiecesHeld held(pieces);
        for (TSuperPosition* set : {&odd, &large})
            for (std::int32_t count : {1, 999, 100000})
                expectSameOutcome(*set, 12345, count);
    }
}

TEST(ThrowBatch, DrawsNothingForCountsUpToZero)
{
    const auto wurf = makeDiceSums();
    for (std::int32_t count : {0, -5, -2147483647 - 1}) {
        setRandomSeed(99);
        const ThrowTally tally = throwBatch(*wurf, count);
        EXPECT_EQ(randomSeed(), 99u);
        EXPECT_EQ(tally.sum, 0);
        for (const std::string& line : histogramLines(tally))
            EXPECT_EQ(line.substr(line.size() - 5), " -- 0");
        if (count == 0)
            EXPECT_THROW(meanOf(tally, count), InvalidOperationError);
        else
            EXPECT_EQ(formatGeneral(meanOf(tally, count), ","), "0");
    }
}

TEST(HistogramLines, ListsEverySumFrom3To18)
{
    ThrowTally tally;
    tally.counts[0] = 7;
    tally.counts[7] = 125;
    tally.counts[15] = 2147483647;
    const std::vector<std::string> lines = histogramLines(tally);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "3 -- 7");
    EXPECT_EQ(lines[1], "4 -- 0");
    EXPECT_EQ(lines[7], "10 -- 125");
    EXPECT_EQ(lines[15], "18 -- 2147483647");
}

} // namespace
