// The main every benchmark program shares.
#pragma once

#include "data/Clock.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <type_traits>

namespace kiv::bench {

// Runs the benchmarks named on the command line inside an application of
// type App: QCoreApplication, or QApplication for widgets and printouts,
// offscreen unless the environment names a platform. The local time zone is
// read once first, as the program does.
template <typename App>
int runBenchmarks(int argc, char** argv) {
    readLocalTimeZoneOnce();
    if (std::is_same_v<App, QApplication> && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kiv::bench
