// The patient-list search over a demo hospital of 100 000 admissions, all
// listed ("Discharged" over a wide range), through the data module (the
// summary states, then brw_IpdList, then the counts), against the list's own
// statement with the same bound values run bare through the same connection,
// reading every value of every row. The ratio of the two is what the search
// costs beyond reading the list. The memory the search keeps is reported as
// the growth of the process's resident set over the first search.
//
// Then the list window itself over 15 000 of those admissions (wrapped
// diagnoses, shown and painted offscreen) against the data module's search
// for the same range.
#include "data/Clock.h"
#include "data/DataModule.h"
#include "demo/DemoHospital.h"
#include "data/PatientListSearch.h"

#include "app/PatientList.h"
#include "ui/DatasetGrid.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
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

// The resident set of this process in MB.
double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void ListSearch(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    // Google Benchmark calls this more than once; the first search counts.
    static const double before = residentMegabytes();
    static double kept = 0;
    for (auto _ : state) {
        everyDischarge.run(dm);
        benchmark::DoNotOptimize(dm.posted);
        if (kept == 0)
            kept = residentMegabytes() - before;
    }
    state.counters["rows"] = dm.brw_IpdList->rowCount();
    state.counters["summaries"] = dm.brw_ListState->rowCount();
    state.counters["keptMB"] = kept;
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
    everyDischarge.run(dm); // sets the list's filter
    qint64 rows = 0;
    for (auto _ : state)
        rows = readAll(*dm.database(), *dm.brw_IpdList);
    state.counters["rows"] = double(rows);
}

// The latest 15 000 discharges.
PatientListSearch latestDischarges() {
    QSqlQuery query = dataModule().database()->exec(QStringLiteral(
        "SELECT DATETIMEDISCHARGED FROM HIS_HOSPITALRECORD WHERE DATETIMEDISCHARGED IS NOT NULL "
        "AND CANCELLED = 'N' ORDER BY DATETIMEDISCHARGED DESC LIMIT 1 OFFSET 14999"));
    query.next();
    const QDate from = QDate::fromString(query.value(0).toString().left(10), Qt::ISODate);
    return {PatientListSearch::Choice::Discharged, PatientListSearch::Column::LastName, from,
            QDate(2999, 12, 31), QString()};
}

void Search15000(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    const PatientListSearch search = latestDischarges();
    for (auto _ : state)
        search.run(dm);
    state.counters["rows"] = dm.brw_IpdList->rowCount();
}

// The list window as the ward sees it: searched, laid out and painted.
void ListWindow15000(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    const PatientListSearch search = latestDischarges();
    BoxMessages messages;
    const qint64 hospid = 0;
    PatientList list(dm, messages, hospid);
    list.resize(1280, 800);
    list.rbDischarged->setChecked(true);
    list.dtFrom->setDate(search.from);
    list.dtTo->setDate(search.to);
    list.show();
    for (auto _ : state) {
        list.search(QString());
        QApplication::processEvents();
        list.grid->viewport()->repaint();
    }
    state.counters["rows"] = dm.brw_IpdList->rowCount();
}

BENCHMARK(ListSearch)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(Search15000)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(ListWindow15000)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    readLocalTimeZoneOnce(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
