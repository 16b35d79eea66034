// Pemrick's window with large sets: each button and the check box, clicked
// for real on the offscreen platform, with the display refresh that follows.
// Every benchmark reports the peak resident memory of its own run, from the
// window's making on.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include <QApplication>
#include <QTest>

#include "pemrick/superq.h"
#include "bench/qtbenchmain.h"
#include "toolkit/qt/widgetof.h"

namespace {

struct Owner : TComponent {
    Owner() : TComponent(nullptr) {}
};

// The window, shown, holding n distinct values in a scrambled order (so the
// uniqueness pass keeps them all and sorting has work to do).
class Editor {
public:
    explicit Editor(std::int64_t n)
    {
        form = new TForm1(&owner);
        form->show();
        QApplication::processEvents();
        fill(n);
    }

    void fill(std::int64_t n)
    {
        form->SuperPosition1->clear();
        const auto m = std::uint64_t(n);
        for (std::uint64_t i = 0; i < m; ++i)
            form->SuperPosition1->add(std::int32_t((i * 2654435761u) % m));
        form->zeigs();
    }
    void type(const char* text)
    {
        form->Edit1->setText(text);
    }
    void click(TControl* control) { QTest::mouseClick(widgetOf(*control), Qt::LeftButton); }

    Owner owner;
    TForm1* form;
};

// Linux starts the process's peak resident memory (VmHWM) anew from the
// present when told so; where it cannot, the peak is the whole process's.
void startPeakAnew()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string field; status >> field;) {
        double kB = 0;
        if (field == "VmHWM:" && status >> kB)
            return kB / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kB
}

void reportMemory(benchmark::State& state)
{
    state.counters["peak_rss_MB"] = peakMB();
    state.counters["entries"] = double(state.range(0));
}

// Times one real click per iteration on the given control of the window;
// prepare() runs untimed before each click.
template <typename Control, typename Prepare>
void clickEach(benchmark::State& state, Control* TForm1Design::*control, Prepare prepare)
{
    startPeakAnew();
    Editor e(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        prepare(e);
        state.ResumeTiming();
        e.click(e.form->*control);
    }
    reportMemory(state);
}

void BM_Add(benchmark::State& state)
{
    clickEach(state, &TForm1::Button1, [](Editor& e) { e.type("7 -3"); });
}

void BM_Plus(benchmark::State& state)
{
    clickEach(state, &TForm1::Button4, [](Editor& e) { e.type("0"); });
}

void BM_Sort(benchmark::State& state)
{
    clickEach(state, &TForm1::Button3, [&](Editor& e) { e.fill(state.range(0)); });
}

void BM_Clear(benchmark::State& state)
{
    clickEach(state, &TForm1::Button2, [&](Editor& e) { e.fill(state.range(0)); });
}

// Checking "Eindeutig" runs the uniqueness pass over every entry.
void BM_CheckUnique(benchmark::State& state)
{
    clickEach(state, &TForm1::CheckBox1, [](Editor& e) {
        e.form->SuperPosition1->setEindeutig(false);
        e.form->zeigs();
    });
}

// The memory goal's session, as bench/pemrick/outside_peak.sh drives the
// program: "clear", "add" 1000000000, then "plus" with the ten multiples of
// 1, 10, ... 1000000, which makes 10,000,000 distinct entries of ten digits
// (a text form of 110 MB); then "Sort" and "Eindeutig". One run, timed whole.
void BM_MemoryGoalSession(benchmark::State& state)
{
    startPeakAnew();
    Editor e(0);
    for (auto _ : state) {
        e.click(e.form->Button2);
        e.type("1000000000");
        e.click(e.form->Button1);
        for (std::int64_t step = 1; step < state.range(0); step *= 10) {
            std::string multiples;
            for (std::int64_t digit = 0; digit < 10; ++digit)
                multiples += std::to_string(digit * step) + " ";
            e.type(multiples.c_str());
            e.click(e.form->Button4);
        }
        e.click(e.form->Button3);
        e.click(e.form->CheckBox1);
    }
    if (e.form->SuperPosition1->count() != state.range(0))
        state.SkipWithError("the session did not make the entries it should");
    reportMemory(state);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK(BM_Add)->Apply(sizes);
BENCHMARK(BM_Plus)->Apply(sizes);
BENCHMARK(BM_Sort)->Apply(sizes);
BENCHMARK(BM_Clear)->Apply(sizes);
BENCHMARK(BM_CheckUnique)->Apply(sizes);
BENCHMARK(BM_MemoryGoalSession)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
