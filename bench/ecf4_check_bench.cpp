// The CF4 readiness check of every admission discharged in a range of days
// of the 100 000-admission demo hospital, against reading the same
// admissions' summaries, orders and saved drugs with bare statements
// through the same connection, reading every value of every row; and the
// same check through its window, findings grid painted. The argument is the
// number of days; the counter the admissions checked.
#include "BenchMain.h"
#include "claims/Cf4Readiness.h"
#include "claims/ECF4Check.h"
#include "data/Clock.h"
#include "data/DataModule.h"
#include "ui/DateEdit.h"
#include "ui/Messages.h"
#include "data/ClaimQueries.h"
#include "data/Database.h"
#include "demo/DemoHospital.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

constexpr int admissions = 100000;
// The demo's admissions end at this moment; its discharges of the first
// days of March lie well inside the four months it fills.
const QDateTime demoNow(QDate(2026, 4, 30), QTime(12, 0));
const QDate firstDay(2026, 3, 1);

QString hospitalFile() {
    const QString file =
        QDir::temp().filePath(QStringLiteral("kiv-ecf4-bench-%1.db").arg(admissions));
    if (!QFileInfo::exists(file)) {
        DemoOptions options;
        options.admissions = admissions;
        options.now = demoNow;
        createDemoHospital(file, options);
    }
    return file;
}

Database& database() {
    static Database* db = Database::openSqlite(hospitalFile(), QStringLiteral("bench")).release();
    return *db;
}

ClaimScope scopeOf(const benchmark::State& state) {
    return ClaimScope::discharged(firstDay, firstDay.addDays(state.range(0) - 1));
}

void CheckDischarged(benchmark::State& state) {
    int checked = 0;
    for (auto _ : state) {
        const Cf4ReadinessReport report = checkScope(&database(), scopeOf(state), demoNow.date());
        checked = report.admissions;
        benchmark::DoNotOptimize(report.findings.size());
    }
    state.counters["admissions"] = checked;
}

// The statements of the check's summaries, orders and drugs, bare.
void BareReads(benchmark::State& state) {
    ClaimQueries reads;
    reads.open(&database(), scopeOf(state));
    const Query* statements[] = {&reads.summaries(), &reads.orders(), &reads.drugs()};
    for (auto _ : state) {
        qint64 values = 0;
        for (const Query* statement : statements) {
            // Bound as the check binds them: SQLite compares its dates as text.
            QSqlQuery query = database().exec(statement->sqlText(), statement->filter().values);
            const int columns = query.record().count();
            while (query.next())
                for (int column = 0; column < columns; ++column)
                    values += query.value(column).isValid() ? 1 : 0;
        }
        benchmark::DoNotOptimize(values);
    }
}

// Counts the boxes, so that a failed check cannot pass for a quick one.
class CountedMessages final : public Messages {
public:
    int shown = 0;

protected:
    bool show(Kind, QWidget*, const QString&, const QString&) override {
        ++shown;
        return true;
    }
};

// The "CF4 Readiness Check" window over a date range: the check, the findings
// table filled and the grid laid out and painted.
void CheckWindow(benchmark::State& state) {
    Tdm_1 dm;
    dm.setDatabase(Database::openSqlite(hospitalFile(), QStringLiteral("window")));
    CountedMessages messages;
    FixedClock clock(demoNow);
    Tf_ECF4Check window(dm, messages, clock);
    window.resize(1200, 800);
    window.show();
    window.rbDischarged->setChecked(true);
    window.dtFrom->setDate(firstDay);
    window.dtTo->setDate(firstDay.addDays(state.range(0) - 1));
    for (auto _ : state) {
        window.btnCheck->click();
        window.repaint();
        QCoreApplication::processEvents();
    }
    if (messages.shown > 0)
        state.SkipWithError("the check showed a message box");
    state.counters["findings"] = dm.isConnected() ? window.tb_Findings->rowCount() : 0;
}

} // namespace

BENCHMARK(CheckDischarged)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BareReads)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckWindow)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QApplication>(argc, argv);
}
