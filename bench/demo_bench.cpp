// Building a large demo hospital: 100 000 admissions with their pharmacy sales,
// clinical summaries and doctor's orders, in one SQLite transaction.
#include "demo/DemoHospital.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void createDemoHospital(benchmark::State& state)
{
    const QTemporaryDir dir;
    kiv::DemoOptions options;
    options.admissions = int(state.range(0));
    int run = 0;
    for (auto _ : state)
        kiv::createDemoHospital(dir.filePath(QStringLiteral("demo%1.db").arg(++run)), options);
}

} // namespace

BENCHMARK(createDemoHospital)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
