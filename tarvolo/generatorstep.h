#pragma once

#include <cstdint>

// One step of the program's generator (see drawIndex): seed := seed * 134775813
// + 1 modulo 2^32. Steps compose into steps of the same form, so k steps at
// once are again one multiplication and one addition: that lets several
// interleaved lanes each jump over the draws of the others.
struct GeneratorStep {
    std::uint32_t multiplier = 134775813u;
    std::uint32_t increment = 1u;

    std::uint32_t operator()(std::uint32_t seed) const { return seed * multiplier + increment; }

    // This step followed by next.
    GeneratorStep then(GeneratorStep next) const
    {
        return {multiplier * next.multiplier, increment * next.multiplier + next.increment};
    }

    // This step taken count times in a row, by repeated squaring.
    GeneratorStep times(std::uint64_t count) const
    {
        GeneratorStep result{1u, 0u};
        GeneratorStep power = *this;
        for (; count != 0; count >>= 1) {
            if (count & 1)
                result = result.then(power);
            power = power.then(power);
        }
        return result;
    }
};

// The index drawIndex gives for a seed: the upper half of seed * size.
inline std::uint32_t indexForSeed(std::uint32_t seed, std::uint32_t size)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * size) >> 32);
}
