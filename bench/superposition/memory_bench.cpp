#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "superposition/superposition.h"

namespace {

double peakResidentMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kB
}

// Builds a unique set of ten million distinct values, one add at a time, and
// reports the process's peak resident memory, the set's index included.
void uniqueSetOfTenMillion(benchmark::State& state)
{
    const double before = peakResidentMB();
    std::int32_t count = 0;
    for (auto _ : state) {
        TSuperPosition set(nullptr);
        // Multiplying by an odd number permutes the 32-bit values, so these
        // are distinct and spread over the whole range.
        for (std::uint32_t i = 0; i < 10'000'000; ++i)
            set.add(static_cast<std::int32_t>(i * 2654435761u));
        count = set.count();
        state.counters["peak_rss_MB"] = peakResidentMB();
    }
    state.counters["entries"] = count;
    state.counters["rss_before_MB"] = before;
}
BENCHMARK(uniqueSetOfTenMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
