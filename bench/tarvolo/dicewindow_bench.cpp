// Tarvolo's window on the desktop: "Wirf die Anzahl" with the largest count,
// 2,147,483,647 throws, clicked for real on the offscreen platform, with the
// list and the mean it writes: the Linux figure that the Windows program's
// click under Wine is held to (bench/windows/).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "tarvolo/wuerfel.h"
#include "bench/qtbenchmain.h"
#include "toolkit/qt/widgetof.h"

namespace {

struct Owner : TComponent {
    Owner() : TComponent(nullptr) {}
};

void BM_DiceWindow_LargestCount(benchmark::State& state)
{
    Owner owner;
    auto* form = new TForm2(&owner);
    form->show();
    QApplication::processEvents();
    form->Edit2->setText("2147483647");
    for (auto _ : state) {
        QTest::mouseClick(widgetOf(*form->Button2), Qt::LeftButton);
        benchmark::DoNotOptimize(form->Edit3->text());
    }
}

} // namespace

BENCHMARK(BM_DiceWindow_LargestCount)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
