// Pemrick's window with large sets: each button and the check box, clicked
// for real on the offscreen platform, with the display refresh that follows.
// Every benchmark reports the process's peak resident memory so far.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <memory>

#include <QApplication>
#include <QTest>

#include "pemrick/superq.h"
#include "toolkit/qt/application.h"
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

void reportMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["entries"] = double(state.range(0));
}

// Times one real click per iteration on the given control of the window;
// prepare() runs untimed before each click.
template <typename Control, typename Prepare>
void clickEach(benchmark::State& state, Control* TForm1Design::*control, Prepare prepare)
{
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

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

BENCHMARK(BM_Add)->Apply(sizes);
BENCHMARK(BM_Plus)->Apply(sizes);
BENCHMARK(BM_Sort)->Apply(sizes);
BENCHMARK(BM_Clear)->Apply(sizes);
BENCHMARK(BM_CheckUnique)->Apply(sizes);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpToolkit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
