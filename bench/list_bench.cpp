// The patient list over a demo hospital of 100 000 admissions, all listed
// ("Discharged" over a wide range), against the list's full statement with
// the same bound values run bare through the same connection, reading every
// value of every row:
// - ListSearch: the data module's whole search (the first page of
//   brw_IpdList, the count of the legend and footer, the summary states of
//   the listed ID range);
// - ListFirstScreen: the search through the list window, laid out and
//   painted offscreen: the first screen the ward sees, in CPU time, without
//   the count of the legend and footer that the event loop runs after it;
// - ListScrolledToEnd: the search with every further page read, as the grid
//   reads them when scrolled to the last row;
// - keptMB: the growth of the process's resident set over the first run (run
//   one benchmark per process, with --benchmark_filter, for this figure).
//
// Then the list window over the latest 15 000 discharges against the data
// module's search for the same range.
#include "BenchMain.h"
#include "data/DataModule.h"
#include "data/Database.h"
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
#include <ctime>
#include <functional>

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

// Runs `work`, noting in `kept` the growth of the resident set over its first run.
void noteFirstGrowth(double& kept, const std::function<void()>& work) {
    const double before = residentMegabytes();
    work();
    if (kept == 0)
        kept = residentMegabytes() - before;
}

void ListSearch(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    static double kept = 0;
    for (auto _ : state)
        noteFirstGrowth(kept, [&] { everyDischarge.run(dm); });
    state.counters["listed"] = dm.listed;
    state.counters["rows"] = dm.brw_IpdList->rowCount();
    state.counters["summaries"] = dm.brw_ListState->rowCount();
    state.counters["keptMB"] = kept;
}

void ListScrolledToEnd(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    static double kept = 0;
    for (auto _ : state) {
        noteFirstGrowth(kept, [&] {
            everyDischarge.run(dm);
            while (dm.brw_IpdList->canFetchMore())
                dm.brw_IpdList->fetchMore();
        });
    }
    state.counters["rows"] = dm.brw_IpdList->rowCount();
    state.counters["keptMB"] = kept;
}

// The CPU time of this process in seconds: the machine is shared, and the
// first screen is timed by hand.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Times the list's count of the legend and footer, which the list posts to
// the event loop behind the first screen's paint, as a user event.
class CountTimer final : public QObject {
public:
    double seconds = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (inside_ || event->type() < QEvent::User)
            return false;
        inside_ = true;
        const double start = cpuSeconds();
        QCoreApplication::sendEvent(watched, event);
        seconds += cpuSeconds() - start;
        inside_ = false;
        return true;
    }

private:
    bool inside_ = false;
};

// The list window as the ward sees it after a search: laid out and painted,
// then counted.
struct ListWindow {
    explicit ListWindow(const PatientListSearch& search)
        : list(dataModule(), messages) {
        list.resize(1280, 800);
        list.rbDischarged->setChecked(true);
        list.dtFrom->setDate(search.from);
        list.dtTo->setDate(search.to);
        list.show();
        list.installEventFilter(&count);
    }
    // The CPU seconds of the search, its first screen laid out and painted,
    // without the count that follows it.
    double searchAndPaint() {
        count.seconds = 0;
        const double start = cpuSeconds();
        list.search(QString());
        QApplication::processEvents();
        list.grid->viewport()->repaint();
        return cpuSeconds() - start - count.seconds;
    }
    BoxMessages messages;
    PatientList list;
    CountTimer count;
};

// Timed by hand: the first screen, without the count that follows it.
void ListFirstScreen(benchmark::State& state) {
    ListWindow window(everyDischarge);
    double counting = 0;
    for (auto _ : state) {
        state.SetIterationTime(window.searchAndPaint());
        counting += window.count.seconds;
    }
    state.counters["rows"] = dataModule().brw_IpdList->rowCount();
    state.counters["countMs"] = counting * 1000 / double(state.iterations());
}

// The list's full statement with the search's values, as the list would
// run it unpaged; taken with the list closed, as its filter changes only then.
struct BareStatement {
    QString text;
    QVariantList values;
};

BareStatement bareStatement(Tdm_1& dm, const PatientListSearch& search) {
    Query& list = *dm.brw_IpdList;
    list.close();
    list.setFilter(search.filter(dm.database()->dialect(), QStringLiteral("D")));
    return {list.sqlText(), list.filter().values};
}

// Runs the statement and touches every value.
qint64 readAll(Database& db, const BareStatement& bare) {
    QSqlQuery result = db.exec(bare.text, bare.values);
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
    const BareStatement bare = bareStatement(dm, everyDischarge);
    qint64 rows = 0;
    for (auto _ : state)
        rows = readAll(*dm.database(), bare);
    state.counters["rows"] = double(rows);
}

// The list scrolled to the end and the bare statement timed in turn in one
// process, so that both see the same machine: the CPU time of each over the
// iterations and their ratio, the bound's own measure. The list pays for
// freeing the last search's rows, as a search does.
void ScrolledToEndVsBare(benchmark::State& state) {
    Tdm_1& dm = dataModule();
    const BareStatement bare = bareStatement(dm, everyDischarge);
    double list = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        readAll(*dm.database(), bare);
        bareSeconds += cpuSeconds() - start;
        start = cpuSeconds();
        everyDischarge.run(dm);
        while (dm.brw_IpdList->canFetchMore())
            dm.brw_IpdList->fetchMore();
        list += cpuSeconds() - start;
    }
    state.counters["listMs"] = list * 1000 / double(state.iterations());
    state.counters["bareMs"] = bareSeconds * 1000 / double(state.iterations());
    state.counters["ratio"] = list / bareSeconds;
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

void ListWindow15000(benchmark::State& state) {
    ListWindow window(latestDischarges());
    for (auto _ : state)
        state.SetIterationTime(window.searchAndPaint());
    state.counters["rows"] = dataModule().brw_IpdList->rowCount();
}

BENCHMARK(ListSearch)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(ListFirstScreen)->Unit(benchmark::kMillisecond)->MinTime(3)->UseManualTime();
BENCHMARK(ListScrolledToEnd)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(ScrolledToEndVsBare)->Unit(benchmark::kMillisecond)->MinTime(10);
BENCHMARK(Search15000)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(ListWindow15000)->Unit(benchmark::kMillisecond)->MinTime(3)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QApplication>(argc, argv);
}
