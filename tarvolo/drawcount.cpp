#include "drawcount.h"

#include "superposition/random.h"
#include "vectordrawcount.h"

std::vector<std::uint32_t> countDrawsPerIndex(std::uint32_t& seed, std::uint32_t size,
                                              std::uint32_t draws)
{
    std::vector<std::uint32_t> counts(size);
    // Four lanes, each drawing every fourth index of the sequence, so that
    // four multiplications are in flight at a time instead of one chain.
    constexpr unsigned lanes = 4;
    const GeneratorStep step;
    const GeneratorStep jump = step.times(lanes);
    std::uint32_t lane[lanes];
    std::uint32_t next = seed;
    for (std::uint32_t& s : lane)
        s = next = step(next);

    const std::uint32_t blocks = draws / lanes;
    for (std::uint32_t b = 0; b < blocks; ++b) {
        for (std::uint32_t& s : lane) {
            ++counts[indexForSeed(s, size)];
            s = jump(s);
        }
    }
    std::uint32_t rest = step.times(std::uint64_t{blocks} * lanes)(seed);
    for (std::uint32_t i = blocks * lanes; i < draws; ++i) {
        rest = step(rest);
        ++counts[indexForSeed(rest, size)];
    }
    seed = rest;
    return counts;
}

std::array<std::uint64_t, 16> countDrawsPerBinPortable(std::uint32_t& seed,
                                                       std::span<const std::uint8_t> binOfIndex,
                                                       std::uint32_t draws)
{
    const std::vector<std::uint32_t> perIndex =
        countDrawsPerIndex(seed, static_cast<std::uint32_t>(binOfIndex.size()), draws);
    std::array<std::uint64_t, 16> perBin{};
    for (std::size_t i = 0; i < perIndex.size(); ++i)
        perBin[binOfIndex[i]] += perIndex[i];
    return perBin;
}

bool vectorDrawCountAvailable()
{
    static const bool available = vectorDrawCountSupported();
    return available;
}

std::array<std::uint64_t, 16> countDrawsPerBin(std::uint32_t& seed,
                                               std::span<const std::uint8_t> binOfIndex,
                                               std::uint32_t draws)
{
    if (vectorDrawCountAvailable())
        return countDrawsPerBinVector(seed, binOfIndex, draws);
    return countDrawsPerBinPortable(seed, binOfIndex, draws);
}
