#pragma once

#include <cstdint>

// The program-wide pseudo-random generator: a linear congruential generator
// whose 32-bit seed every value set and every caller shares.

// One step of the generator: seed := seed * 134775813 + 1 modulo 2^32. Steps
// compose into steps of the same form, so k steps at once are again one
// multiplication and one addition: that lets several interleaved lanes each
// jump over the draws of the others.
struct GeneratorStep {
    std::uint32_t multiplier = 134775813u;
    std::uint32_t increment = 1u;

    constexpr std::uint32_t operator()(std::uint32_t seed) const { return seed * multiplier + increment; }

    // This step followed by next.
    constexpr GeneratorStep then(GeneratorStep next) const
    {
        return {multiplier * next.multiplier, increment * next.multiplier + next.increment};
    }

    // This step taken count times in a row, by repeated squaring.
    constexpr GeneratorStep times(std::uint64_t count) const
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

// The index a draw gives for the seed it stepped to: the upper half of the
// 64-bit product seed * size, a number from 0 to size - 1 (0 for size 0).
inline std::uint32_t indexForSeed(std::uint32_t seed, std::uint32_t size)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * size) >> 32);
}

// Steps the generator once and answers the index for the new seed.
std::uint32_t drawIndex(std::uint32_t n);
// Seeds with the milliseconds since midnight UTC.
void seedFromClock();
std::uint32_t randomSeed();
void setRandomSeed(std::uint32_t seed);
