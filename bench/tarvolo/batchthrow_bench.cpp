#include <benchmark/benchmark.h>

#include "superposition/random.h"
#include "superposition/superposition.h"
#include "tarvolo/batchthrow.h"
#include "tarvolo/drawcount.h"

#include <hwy/targets.h>

#include <array>
#include <memory>
#include <string>

// The batch throw of the dice window with the largest count the field takes,
// 2,147,483,647 throws: the plain loop against the side-by-side count on
// every instruction set this processor runs, in the same process and from the
// same seed.

namespace {

constexpr std::int32_t largestCount = 2147483647;
constexpr std::uint32_t firstSeed = 86399999;

// Wurf as the dice window holds it: entry 36a + 6b + c is the sum of the
// faces a + 1, b + 1 and c + 1.
std::unique_ptr<TSuperPosition> diceSums()
{
    auto wurf = std::make_unique<TSuperPosition>(nullptr);
    wurf->setEindeutig(false);
    for (std::int32_t entry = 0; entry < 216; ++entry)
        wurf->add(3 + entry / 36 + entry / 6 % 6 + entry % 6);
    return wurf;
}

// What the plain loops count: the histogram and the total, Sum being the
// type they add in.
template <typename Sum>
struct PlainTally {
    std::array<std::int32_t, sumCount> counts{};
    Sum sum{};
};

// The obvious loop: one draw, one counter and one addition in the
// processor's extended precision per throw.
PlainTally<long double> throwPlainly(TSuperPosition& wurf, std::int32_t count)
{
    const PosArray& values = wurf.values();
    const auto size = static_cast<std::uint32_t>(values.size());
    PlainTally<long double> tally;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t value = values[drawIndex(size)];
        ++tally.counts[value - lowestSum];
        tally.sum += value;
    }
    return tally;
}

// The same without the extended-precision addition, the loop's slowest step:
// a 64-bit integer sum.
PlainTally<std::int64_t> throwPlainlyIntegerSum(TSuperPosition& wurf, std::int32_t count)
{
    const PosArray& values = wurf.values();
    const auto size = static_cast<std::uint32_t>(values.size());
    PlainTally<std::int64_t> tally;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t value = values[drawIndex(size)];
        ++tally.counts[value - lowestSum];
        tally.sum += value;
    }
    return tally;
}

// The loop a C programmer would write: the generator's step and the index in
// the loop itself, no call per draw, a table lookup, an array of counters
// and a 64-bit integer sum, all in local variables. The generator is left
// where drawIndex would leave it.
PlainTally<std::int64_t> throwPlainlyInlined(TSuperPosition& wurf, std::int32_t count)
{
    const PosArray& values = wurf.values();
    const std::int32_t* table = values.data();
    const auto size = static_cast<std::uint32_t>(values.size());
    const GeneratorStep step;
    std::uint32_t seed = randomSeed();
    std::array<std::int32_t, sumCount> counts{};
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        seed = step(seed);
        const std::int32_t value = table[indexForSeed(seed, size)];
        ++counts[value - lowestSum];
        sum += value;
    }
    setRandomSeed(seed);
    return {counts, sum};
}

template <typename Tally>
void runThrows(benchmark::State& state, Tally (*throwIt)(TSuperPosition&, std::int32_t))
{
    const auto wurf = diceSums();
    const auto count = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        setRandomSeed(firstSeed);
        Tally tally = throwIt(*wurf, count);
        benchmark::DoNotOptimize(tally);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_BatchThrow_PlainLoop(benchmark::State& state)
{
    runThrows(state, throwPlainly);
}

void BM_BatchThrow_PlainLoopIntegerSum(benchmark::State& state)
{
    runThrows(state, throwPlainlyIntegerSum);
}

void BM_BatchThrow_PlainLoopInlined(benchmark::State& state)
{
    runThrows(state, throwPlainlyInlined);
}

// throwBatch with the dispatch held to one target.
void throwOnTarget(benchmark::State& state, std::int64_t target)
{
    chooseDrawCountTarget(target);
    state.SetLabel(hwy::TargetName(drawCountTargetInUse()));
    runThrows(state, throwBatch);
    chooseDrawCountTarget(0);
}

// One batch of the largest count per run, by the clock: --benchmark_repetitions
// gives more.
void onceWithLargestCount(benchmark::internal::Benchmark* b)
{
    b->Arg(largestCount)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(BM_BatchThrow_PlainLoop)->Apply(onceWithLargestCount);
BENCHMARK(BM_BatchThrow_PlainLoopIntegerSum)->Apply(onceWithLargestCount);
BENCHMARK(BM_BatchThrow_PlainLoopInlined)->Apply(onceWithLargestCount);

int main(int argc, char** argv)
{
    for (std::int64_t target : drawCountTargets()) {
        const std::string name = std::string("BM_BatchThrow_") + hwy::TargetName(target);
        benchmark::RegisterBenchmark(name.c_str(), throwOnTarget, target)->Apply(onceWithLargestCount);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
