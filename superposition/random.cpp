#include "superposition/random.h"

#include <chrono>

namespace {

std::uint32_t seed = 0;

} // namespace

std::uint32_t drawIndex(std::uint32_t n)
{
    seed = GeneratorStep{}(seed);
    return indexForSeed(seed, n);
}

void seedFromClock()
{
    // Milliseconds since midnight UTC; the date does not enter the seed.
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    seed = static_cast<std::uint32_t>(sinceEpoch.count() % (24LL * 60 * 60 * 1000));
}

std::uint32_t randomSeed()
{
    return seed;
}

void setRandomSeed(std::uint32_t value)
{
    seed = value;
}
