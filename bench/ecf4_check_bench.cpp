// The CF4 readiness check of every admission discharged in a range of days
// of the 100 000-admission demo hospital, against reading the same
// admissions' summaries, orders and saved drugs with bare statements
// through the same connection, reading every value of every row. The
// argument is the number of days; the counter the admissions checked.
#include "claims/Cf4Readiness.h"
#include "data/ClaimQueries.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "demo/DemoHospital.h"

#include <QCoreApplication>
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
            QSqlQuery query(database().sql());
            query.setForwardOnly(true);
            query.prepare(statement->sqlText());
            for (const QVariant& value : statement->filter().values)
                query.addBindValue(value);
            query.exec();
            const int columns = query.record().count();
            while (query.next())
                for (int column = 0; column < columns; ++column)
                    values += query.value(column).isValid() ? 1 : 0;
        }
        benchmark::DoNotOptimize(values);
    }
}

} // namespace

BENCHMARK(CheckDischarged)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BareReads)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    readLocalTimeZoneOnce();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
