// The list's summary state (posted, draft, empty) for every listed admission
// is counted through a hash of the summary states: the cost grows linearly
// with the list. Measured for lists of 12 500 to 100 000 admissions with summaries for
// six in ten of them.
#include "BenchMain.h"
#include "data/DataModule.h"
#include "data/Schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

QString buildHospital(const QTemporaryDir& dir, int admissions)
{
    const QString file = dir.filePath(QStringLiteral("states-%1.db").arg(admissions));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(file);
        db.open();
        db.transaction();
        QSqlQuery q(db);
        for (const QString& statement : schema::sqliteStatements())
            q.exec(statement);
        q.prepare(QStringLiteral("INSERT INTO HIS_HOSPITALRECORD (ID, LASTNAME, FIRSTNAME, CANCELLED) "
                                 "VALUES (?, 'DELA CRUZ', 'JUAN', 'N')"));
        QSqlQuery summary(db);
        summary.prepare(QStringLiteral("INSERT INTO HIS_PHICCF4 (HOSPITALRECORDID, CF4POSTED) VALUES (?, ?)"));
        for (int id = 1; id <= admissions; ++id) {
            q.addBindValue(id);
            q.exec();
            if (id % 10 < 6) {
                summary.addBindValue(double(id));
                summary.addBindValue(id % 2 ? QStringLiteral("Y") : QStringLiteral("N"));
                summary.exec();
            }
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    return file;
}

void ClassifyList(benchmark::State& state)
{
    static QTemporaryDir dir;
    const int admissions = int(state.range(0));
    Tdm_1 dm;
    dm.setDatabase(Database::openSqlite(buildHospital(dir, admissions), QStringLiteral("bench")));
    dm.brw_ListState->open();
    int posted = 0;
    for (auto _ : state) {
        dm.brw_IpdList->reopen();
        posted = dm.listStates().count(*dm.brw_IpdList).posted;
        benchmark::DoNotOptimize(posted);
    }
    state.counters["posted"] = posted;
    state.SetComplexityN(admissions);
}

BENCHMARK(ClassifyList)->RangeMultiplier(2)->Range(12500, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
