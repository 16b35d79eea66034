/*
 * Times parsing, combining, sorting and printing of large TSuperPosition sets. The inputs come
 * from generators with fixed seeds, so repeated runs work on the same values, and they go into a
 * set through fill. Where the timed call changes its set, each iteration starts from a new or
 * refilled one, with the refilling kept off the clock.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <unordered_set>

#include "superposition/superposition.h"

namespace {

using Values = std::vector<std::int32_t>;

// `n` distinct values spread over the whole 32-bit range, in random order.
Values distinctRandom(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::unordered_set<std::int32_t> seen;
    Values v;
    v.reserve(n);
    // Repeats are drawn again, so n must not exceed 2^32 or the loop never ends. v keeps the order
    // of the draws, which the hash set would lose.
    while (v.size() < n) {
        const auto x = static_cast<std::int32_t>(rng());
        if (seen.insert(x).second)
            v.push_back(x);
    }
    return v;
}

void fill(TSuperPosition& set, bool unique, const Values& values)
{
    // Uniqueness stays off while loading and is set as asked only after the last add, so the adds
    // run without it.
    set.setEindeutig(false);
    set.clear();
    for (std::int32_t x : values)
        set.add(x);
    set.setEindeutig(unique);
}

void addValuesOfAMillionDistinct(benchmark::State& state)
{
    TSuperPosition source(nullptr);
    fill(source, false, distinctRandom(1'000'000, 1));
    const std::string text = source.valuesAsString();
    for (auto _ : state) {
        TSuperPosition set(nullptr);
        set.addValues(text);
        benchmark::DoNotOptimize(set.count());
    }
    state.counters["text_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(addValuesOfAMillionDistinct)->Unit(benchmark::kMillisecond);

// Combines a fresh copy of `start` with `other` in every iteration.
void plusOf(benchmark::State& state, bool unique, const Values& start, const Values& otherValues)
{
    TSuperPosition other(nullptr);
    fill(other, unique, otherValues);
    TSuperPosition set(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // plus changes set, so without the refill an iteration would start from the previous
        // result.
        fill(set, unique, start);
        state.ResumeTiming();
        set.plus(other);
    }
    state.counters["entries"] = set.count();
}

void plusOfTwoUniqueSetsOf3000(benchmark::State& state)
{
    // 3000 * 3000 = 9,000,000 pairs; the counter shows how many distinct sums remain.
    plusOf(state, true, distinctRandom(3000, 2), distinctRandom(3000, 3));
}
BENCHMARK(plusOfTwoUniqueSetsOf3000)->Unit(benchmark::kMillisecond);

void plusGivingTenMillionEntries(benchmark::State& state)
{
    // 10,000 * 1000 = 10,000,000 entries, with uniqueness off so that equal sums stay.
    plusOf(state, false, distinctRandom(10'000, 4), distinctRandom(1000, 5));
}
BENCHMARK(plusGivingTenMillionEntries)->Unit(benchmark::kMillisecond);

Values randomEntries(std::size_t n)
{
    std::mt19937 rng(6);
    Values v(n);
    for (std::int32_t& x : v)
        x = static_cast<std::int32_t>(rng());
    return v;
}

void sortOfTenMillion(benchmark::State& state)
{
    const Values entries = randomEntries(10'000'000);
    TSuperPosition set(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, iterations after the first would sort a set already in order.
        fill(set, false, entries);
        state.ResumeTiming();
        set.sort();
    }
}
BENCHMARK(sortOfTenMillion)->Unit(benchmark::kMillisecond);

void valuesAsStringOfTenMillion(benchmark::State& state)
{
    TSuperPosition set(nullptr);
    fill(set, false, randomEntries(10'000'000));
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string text = set.valuesAsString();
        length = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["text_MB"] = static_cast<double>(length) / 1e6;
}
BENCHMARK(valuesAsStringOfTenMillion)->Unit(benchmark::kMillisecond);

} // namespace
