#include <benchmark/benchmark.h>

#include "superposition/random.h"
#include "superposition/superposition.h"
#include "tarvolo/batchthrow.h"
#include "tests/tarvolo/dicesums.h"
#include "tarvolo/drawcount.h"

#include <memory>

// The batch throw of the dice window with the largest count the field takes,
// 2,147,483,647 throws: the plain loop of one randomValue() per throw against
// the side-by-side count, in the same process and from the same seed.

namespace {

constexpr std::int32_t largestCount = 2147483647;

void runThrows(benchmark::State& state, ThrowTally (*throwIt)(TSuperPosition&, std::int32_t))
{
    const auto wurf = makeDiceSums();
    const auto count = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        setRandomSeed(86399999);
        ThrowTally tally = throwIt(*wurf, count);
        benchmark::DoNotOptimize(tally);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_BatchThrow_SideBySide(benchmark::State& state)
{
    state.SetLabel(vectorDrawCountAvailable() ? "AVX-512" : "portable");
    runThrows(state, throwBatch);
}

void BM_BatchThrow_OneAtATime(benchmark::State& state)
{
    runThrows(state, throwOneAtATime);
}

// The kernel without the vector unit, as a processor without AVX-512 runs it.
void BM_BatchThrow_Portable(benchmark::State& state)
{
    std::vector<std::uint8_t> bins;
    const auto wurf = makeDiceSums();
    for (std::int32_t v : wurf->values())
        bins.push_back(static_cast<std::uint8_t>(v - 3));
    const auto count = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        std::uint32_t seed = 86399999;
        auto counts = countDrawsPerBinPortable(seed, bins, count);
        benchmark::DoNotOptimize(counts);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_BatchThrow_SideBySide)->Arg(largestCount)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchThrow_OneAtATime)->Arg(largestCount)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BatchThrow_Portable)->Arg(largestCount)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
