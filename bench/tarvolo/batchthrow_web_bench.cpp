// The batch throw of the dice window in the browser build, with the largest
// count the field takes, 2,147,483,647 throws: the plain loop against the
// side-by-side count on SIMD128, in the same process, from the same seed,
// taking turns. Debian has Google Benchmark for the desktop only, so
// this program has a harness of the same shape of its own: a fixture, a
// number of iterations (one batch each, by the clock, the two benchmarks
// taking turns) and the rate reported per benchmark, plus a check that both
// give the same counts, seed and sum.
//
//   node tarvolo_web_bench.js [COUNT] [--benchmark_repetitions=N]
//                             [--benchmark_filter=TEXT]
// or on a page (bench/tarvolo/run_web_bench.py runs both).

#include "core/numbers/numberformat.h"
#include "superposition/random.h"
#include "superposition/superposition.h"
#include "tarvolo/batchthrow.h"
#include "tarvolo/drawcount.h"

#include <hwy/targets.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t largestCount = 2147483647;
constexpr std::uint32_t firstSeed = 86399999;

// What a batch came to, to compare the two ways.
struct Outcome {
    std::array<std::int32_t, sumCount> counts{};
    std::int64_t sum = 0;
    std::uint32_t seedAfter = 0;

    bool operator==(const Outcome&) const = default;
};

// The fixture: Wurf as the dice window holds it, entry 36a + 6b + c being
// the sum of the faces a + 1, b + 1 and c + 1.
class BatchThrowFixture {
public:
    BatchThrowFixture() : wurf_(std::make_unique<TSuperPosition>(nullptr))
    {
        wurf_->setEindeutig(false);
        for (std::int32_t entry = 0; entry < 216; ++entry)
            wurf_->add(3 + entry / 36 + entry / 6 % 6 + entry % 6);
    }
    TSuperPosition& wurf() { return *wurf_; }

private:
    std::unique_ptr<TSuperPosition> wurf_;
};

// The loop a C programmer would write, built as the desktop benchmark's
// BM_BatchThrow_PlainLoopInlined: the generator's step and the index in the
// loop itself, no call per draw, a table lookup, an array of counters and a
// 64-bit integer sum, all in local variables. (The browser has no extended
// precision in hardware: a software addition per throw would measure that
// addition rather than the loop.) The generator is left where drawIndex
// would leave it.
Outcome throwPlainly(TSuperPosition& wurf, std::int32_t count)
{
    const PosArray& values = wurf.values();
    const std::int32_t* table = values.data();
    const auto size = static_cast<std::uint32_t>(values.size());
    const GeneratorStep step;
    std::uint32_t seed = randomSeed();
    Outcome outcome;
    for (std::int32_t i = 0; i < count; ++i) {
        seed = step(seed);
        const std::int32_t value = table[indexForSeed(seed, size)];
        ++outcome.counts[value - lowestSum];
        outcome.sum += value;
    }
    setRandomSeed(seed);
    outcome.seedAfter = seed;
    return outcome;
}

// The mean as the window shows it, of the last side-by-side batch.
std::string meanText;

Outcome throwSideBySide(TSuperPosition& wurf, std::int32_t count)
{
    const ThrowTally tally = throwBatch(wurf, count);
    Outcome outcome;
    outcome.counts = tally.counts;
    for (std::size_t b = 0; b < sumCount; ++b)
        outcome.sum += static_cast<std::int64_t>(tally.counts[b]) * (lowestSum + static_cast<std::int64_t>(b));
    outcome.seedAfter = randomSeed();
    meanText = formatGeneral(meanOf(tally, count), ",");
    return outcome;
}

struct Benchmark {
    std::string name;
    Outcome (*run)(TSuperPosition&, std::int32_t);
};

struct Result {
    double seconds = 0; // the fastest iteration
    Outcome outcome;
};

// One iteration of a benchmark, kept in result if it is the fastest yet.
void runOnce(BatchThrowFixture& fixture, const Benchmark& benchmark, std::int32_t count, Result& result,
             bool first)
{
    setRandomSeed(firstSeed);
    const auto start = std::chrono::steady_clock::now();
    result.outcome = benchmark.run(fixture.wurf(), count);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (first || took.count() < result.seconds)
        result.seconds = took.count();
    std::printf("%-44s %10.0f ms %10.1f M items/s\n", (benchmark.name + "/" + std::to_string(count)).c_str(),
                took.count() * 1e3, count / took.count() / 1e6);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::int32_t count = largestCount;
    int iterations = 1;
    std::string filter;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_repetitions=", 24) == 0)
            iterations = std::max(1, std::atoi(argv[i] + 24));
        else if (std::strncmp(argv[i], "--benchmark_filter=", 19) == 0)
            filter = argv[i] + 19;
        else
            count = static_cast<std::int32_t>(std::strtol(argv[i], nullptr, 10));
    }
    if (count <= 0) {
        std::fprintf(stderr, "The count of throws must be at least 1\n");
        return 1;
    }

    BatchThrowFixture fixture;
    const Benchmark plain{"BM_BatchThrow_PlainLoopInlined", throwPlainly};
    const Benchmark kernel{std::string("BM_BatchThrow_") + hwy::TargetName(drawCountTargetInUse()), throwSideBySide};
    std::printf("%-44s %13s %20s\n", "Benchmark", "Time", "Rate");
    // --benchmark_filter=TEXT runs only the benchmark whose name holds TEXT.
    if (!filter.empty()) {
        for (const Benchmark* one : {&plain, &kernel})
            if (one->name.find(filter) != std::string::npos) {
                Result result;
                for (int i = 0; i < iterations; ++i)
                    runOnce(fixture, *one, count, result, i == 0);
            }
        return 0;
    }
    // The two take turns, so that the other work on a shared machine, which
    // comes and goes, slows both alike; the fastest iteration of each counts.
    Result a, b;
    for (int i = 0; i < iterations; ++i) {
        runOnce(fixture, plain, count, a, i == 0);
        runOnce(fixture, kernel, count, b, i == 0);
    }

    const bool same = a.outcome == b.outcome;
    std::printf("Both from seed %u: %s; seed afterwards %u, sum %lld, mean %s\n", firstSeed,
                same ? "the same counts, sum and seed" : "DIFFERENT OUTCOMES", b.outcome.seedAfter,
                static_cast<long long>(b.outcome.sum), meanText.c_str());
    std::printf("RESULT count=%d plain_ms=%.0f simd_ms=%.0f ratio=%.2f same=%d\n", count, a.seconds * 1e3,
                b.seconds * 1e3, a.seconds / b.seconds, same ? 1 : 0);
    return same ? 0 : 1;
}
