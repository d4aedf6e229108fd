// The patient-list search over a demo hospital of 100 000 admissions, all
// listed ("Discharged" over a wide range), through the data module (brw_RFA,
// then brw_IpdList with its calculated fields), against the same two
// statements with the same bound values run bare through the same connection,
// reading every value of every row. The ratio of the two is the dataset
// layer's overhead.
#include "data/Clock.h"
#include "data/DataModule.h"
#include "demo/DemoHospital.h"
#include "data/PatientListSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

constexpr int admissions = 100000;

// Built once and kept in the temporary folder: building takes minutes.
QString hospitalFile() {
    const QString file =
        QDir::temp().filePath(QStringLiteral("kiv-list-bench-%1.db").arg(admissions));
    if (!QFileInfo::exists(file)) {
        DemoOptions options;
        options.admissions = admissions;
        createDemoHospital(file, options);
    }
    return file;
}

const PatientListSearch everyDischarge{PatientListSearch::Choice::Discharged,
                                       PatientListSearch::Column::LastName, QDate(1900, 1, 1),
                                       QDate(2999, 12, 31), QString()};

// One data module for both measurements, so both use one connection; never
// destroyed, as it would outlive the application object.
Tdm_1& dataModule() {
    static Tdm_1* dm = [] {
        auto* module = new Tdm_1;
        module->setDatabase(Database::openSqlite(hospitalFile(), QStringLiteral("bench")));
        module->tb_TempID->open();
        module->tb_TempID->append();
        module->tb_TempID->setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
        module->tb_TempID->post();
        return module;
    }();
    return *dm;
}

void ListSearch(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    for (auto _ : state) {
        everyDischarge.run(dm);
        benchmark::DoNotOptimize(dm.posted);
    }
    state.counters["rows"] = dm.brw_IpdList->rowCount();
    state.counters["summaries"] = dm.brw_RFA->rowCount();
}

// Runs the query's text with its filter's values and touches every value.
qint64 readAll(Database& db, const Query& query) {
    QSqlQuery result = db.exec(query.sqlText(), query.filter().values);
    const int columns = result.record().count();
    qint64 rows = 0;
    while (result.next()) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(result.value(i));
        ++rows;
    }
    return rows;
}

void BareQuery(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    everyDischarge.run(dm); // sets both filters
    qint64 rows = 0;
    for (auto _ : state) {
        readAll(*dm.database(), *dm.brw_RFA);
        rows = readAll(*dm.database(), *dm.brw_IpdList);
    }
    state.counters["rows"] = double(rows);
}

BENCHMARK(ListSearch)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    readLocalTimeZoneOnce(); // as the program does
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
