#include "tarvolo/batchthrow.h"

#include "tarvolo/drawcount.h"

#include "core/numbers/floatingpoint.h"
#include "superposition/random.h"
#include "superposition/superposition.h"
#include "superposition/textrules.h"

namespace {

bool isSum(std::int32_t value)
{
    return value >= lowestSum && value <= highestSum;
}

void count(ThrowTally& tally, std::int32_t value, std::uint64_t times)
{
    if (isSum(value))
        tally.counts[value - lowestSum] += static_cast<std::int32_t>(times);
}

// Whether every entry is a sum of three dice and the set is small enough for
// the table of the side-by-side count.
bool fitsBinCount(const PosArray& values)
{
    if (values.empty() || values.size() > 256)
        return false;
    for (std::int32_t v : values)
        if (!isSum(v))
            return false;
    return true;
}

// Every partial sum of the plain loop is an integer of at most 2^31 draws of
// at most 2^31 in magnitude, so below 2^62 < 2^64: it is exact in the 64-bit
// mantissa, every addition of the loop is exact, and the loop ends with the
// exact integer total. The 64-bit total of the counts converts to that same
// extended value exactly.
template <typename Count>
ThrowTally tallyOf(const std::int32_t* values, const Count* times, std::size_t n)
{
    ThrowTally tally;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        total += static_cast<std::int64_t>(values[i]) * static_cast<std::int64_t>(times[i]);
        count(tally, values[i], times[i]);
    }
    tally.sum = Extended(total);
    return tally;
}

// The fast case: the bin of an index is its value less 3.
ThrowTally throwSumsByBin(std::uint32_t& seed, const PosArray& values, std::uint32_t draws)
{
    std::vector<std::uint8_t> binOfIndex(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        binOfIndex[i] = static_cast<std::uint8_t>(values[i] - lowestSum);
    const std::array<std::uint64_t, 16> perBin = countDrawsPerBin(seed, binOfIndex, draws);
    std::array<std::int32_t, sumCount> sums{};
    for (std::size_t b = 0; b < sumCount; ++b)
        sums[b] = lowestSum + static_cast<std::int32_t>(b);
    return tallyOf(sums.data(), perBin.data(), sumCount);
}

} // namespace

ThrowTally throwOneAtATime(TSuperPosition& wurf, std::int32_t count)
{
    ThrowTally tally;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t r = wurf.randomValue();
        tally.sum += r;
        ::count(tally, r, 1);
    }
    return tally;
}

ThrowTally throwBatch(TSuperPosition& wurf, std::int32_t count)
{
    const PosArray& values = wurf.values();
    // An empty set fails on its first draw; the plain loop does that.
    if (count <= 0 || values.empty())
        return throwOneAtATime(wurf, count);

    // Counting the draws side by side gives the same tally as the plain loop.
    const auto draws = static_cast<std::uint32_t>(count);
    std::uint32_t seed = randomSeed();
    ThrowTally tally;
    if (fitsBinCount(values)) {
        tally = throwSumsByBin(seed, values, draws);
    } else {
        const std::vector<std::uint32_t> perIndex =
            countDrawsPerIndex(seed, static_cast<std::uint32_t>(values.size()), draws);
        tally = tallyOf(values.data(), perIndex.data(), values.size());
    }
    setRandomSeed(seed);
    return tally;
}

std::vector<std::string> histogramLines(const ThrowTally& tally)
{
    std::vector<std::string> lines;
    lines.reserve(sumCount);
    for (std::size_t b = 0; b < sumCount; ++b)
        lines.push_back(writeInt32(lowestSum + static_cast<std::int32_t>(b)) + " -- " +
                        writeInt32(tally.counts[b]));
    return lines;
}

Extended meanOf(const ThrowTally& tally, std::int32_t count)
{
    return checkedDivide(tally.sum, Extended(count));
}
