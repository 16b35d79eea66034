#pragma once

#include "core/numbers/extended.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TSuperPosition;

// The lowest and the highest sum of three dice: the histogram has one line
// for each sum in between.
constexpr std::int32_t lowestSum = 3;
constexpr std::int32_t highestSum = 18;
constexpr std::size_t sumCount = highestSum - lowestSum + 1;

// What a batch of throws came to: how often each sum from 3 to 18 was drawn,
// and the total of all draws in the extended format.
struct ThrowTally {
    std::array<std::int32_t, sumCount> counts{};
    Extended sum;
};

// Draws count values from wurf one at a time with randomValue(), adding each
// to the sum and counting it: the plain loop, kept as the measure for the
// fast one. No draws when count <= 0.
ThrowTally throwOneAtATime(TSuperPosition& wurf, std::int32_t count);

// The same draws, counts, sum and generator seed afterwards as
// throwOneAtATime, found without drawing values one by one: the generator's
// indexes are counted side by side and the sum is formed from the counts.
ThrowTally throwBatch(TSuperPosition& wurf, std::int32_t count);

// The histogram's lines "3 -- c3" to "18 -- c18".
std::vector<std::string> histogramLines(const ThrowTally& tally);

// tally.sum / count in the extended format; count 0 fails with
// "Ungültige Gleitkommaoperation".
Extended meanOf(const ThrowTally& tally, std::int32_t count);
