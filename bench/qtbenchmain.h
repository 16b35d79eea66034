#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "toolkit/qt/application.h"

// The main function of a benchmark of the desktop's windows: Qt's offscreen
// platform unless another is set, the toolkit, and Google Benchmark.
inline int runWindowBenchmarks(int argc, char** argv)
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
