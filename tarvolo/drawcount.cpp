#include "tarvolo/drawcount.h"

#include "superposition/random.h"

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
