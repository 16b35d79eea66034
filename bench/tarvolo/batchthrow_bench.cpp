#include <benchmark/benchmark.h>

#include "superposition/random.h"
#include "superposition/superposition.h"
#include "tarvolo/batchthrow.h"
#include "tarvolo/drawcount.h"

#include <hwy/targets.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>

// The batch throw of the dice window with the largest count the field takes,
// 2,147,483,647 throws: the plain loop against the side-by-side count on
// every instruction set this processor runs, one core each, and the best one
// on every core, in the same process and from the same seed. Each kernel's
// counter x_plain_inlined is its speed-up over the fastest batch of the
// inlined plain loop in the same run, in processor time (the batch on every
// core by the clock).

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

// The inlined plain loop's fastest batch so far in this run, in seconds of
// processor time: the measure of every kernel's speed-up.
double plainInlinedSeconds = 0;

// The fastest batch of a benchmark, by the clock and in processor time (of
// every thread of the process).
struct Fastest {
    double clock = 0;
    double processor = 0;
};

double processorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

template <typename Tally>
Fastest runThrows(benchmark::State& state, Tally (*throwIt)(TSuperPosition&, std::int32_t))
{
    const auto wurf = diceSums();
    const auto count = static_cast<std::int32_t>(state.range(0));
    Fastest fastest;
    for (auto _ : state) {
        setRandomSeed(firstSeed);
        const auto start = std::chrono::steady_clock::now();
        const double startProcessor = processorSeconds();
        Tally tally = throwIt(*wurf, count);
        benchmark::DoNotOptimize(tally);
        const double clock = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double processor = processorSeconds() - startProcessor;
        fastest.clock = fastest.clock == 0 ? clock : std::min(fastest.clock, clock);
        fastest.processor = fastest.processor == 0 ? processor : std::min(fastest.processor, processor);
    }
    state.SetItemsProcessed(state.iterations() * count);
    return fastest;
}

// One batch of the inlined plain loop, in processor time.
double timePlainInlined(TSuperPosition& wurf, std::int32_t count)
{
    setRandomSeed(firstSeed);
    const double start = processorSeconds();
    PlainTally<std::int64_t> tally = throwPlainlyInlined(wurf, count);
    benchmark::DoNotOptimize(tally);
    return processorSeconds() - start;
}

// Reports a batch's speed-up over the inlined plain loop of this run, both in
// processor time, which leaves out the waits for a core on a busy machine;
// byClock takes the batch's time by the clock instead, for a batch on many
// cores. (A run without that loop's benchmark times one batch of it.)
template <typename Tally>
void runAgainstPlainInlined(benchmark::State& state, Tally (*throwIt)(TSuperPosition&, std::int32_t),
                            bool byClock = false)
{
    const Fastest fastest = runThrows(state, throwIt);
    // After the timed loop: this batch of the plain loop is not in the time.
    if (plainInlinedSeconds == 0) {
        const auto wurf = diceSums();
        plainInlinedSeconds = timePlainInlined(*wurf, static_cast<std::int32_t>(state.range(0)));
    }
    state.counters["x_plain_inlined"] = plainInlinedSeconds / (byClock ? fastest.clock : fastest.processor);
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
    const double seconds = runThrows(state, throwPlainlyInlined).processor;
    plainInlinedSeconds = plainInlinedSeconds == 0 ? seconds : std::min(plainInlinedSeconds, seconds);
}

// throwBatch with the dispatch held to one target, on one core.
void throwOnTarget(benchmark::State& state, std::int64_t target)
{
    chooseDrawCountTarget(target);
    chooseDrawCountPieces(1);
    state.SetLabel(hwy::TargetName(drawCountTargetInUse()));
    runAgainstPlainInlined(state, throwBatch);
    chooseDrawCountPieces(0);
    chooseDrawCountTarget(0);
}

// throwBatch as the window's click runs it: the best target, in as many
// pieces as the machine gives it.
void BM_BatchThrow_EveryCore(benchmark::State& state)
{
    state.SetLabel(std::string(hwy::TargetName(drawCountTargetInUse())) + ", " +
                   std::to_string(drawCountPieces(static_cast<std::uint32_t>(state.range(0)))) + " pieces");
    runAgainstPlainInlined(state, throwBatch, true);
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
    benchmark::RegisterBenchmark("BM_BatchThrow_EveryCore", BM_BatchThrow_EveryCore)->Apply(onceWithLargestCount);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
