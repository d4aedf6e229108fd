// Opening an admission in the editor: the open sequence's reloads and the
// first save of the summary, in the 300-admission demo hospital and in one
// of 100 000 admissions. Opening must not grow with the hospital.
#include "BenchMain.h"
#include "data/DataModule.h"
#include "demo/DemoHospital.h"
#include "editor/AdmissionOpening.h"
#include "editor/SummarySave.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// Built once and kept in the temporary folder: the large one takes a while.
QString hospitalFile(int admissions)
{
    const QString file = QDir::temp().filePath(QStringLiteral("kiv-list-bench-%1.db").arg(admissions));
    if (!QFileInfo::exists(file)) {
        DemoOptions options;
        options.admissions = admissions;
        createDemoHospital(file, options);
    }
    return file;
}

// A data module per hospital, never destroyed (it would outlive the application).
Tdm_1& dataModule(int admissions)
{
    static QHash<int, Tdm_1*> modules;
    if (!modules.contains(admissions)) {
        auto* dm = new Tdm_1;
        dm->setDatabase(Database::openSqlite(hospitalFile(admissions),
                                             QStringLiteral("open-%1").arg(admissions)));
        modules.insert(admissions, dm);
    }
    return *modules.value(admissions);
}

// An admission in the middle of the hospital that has a clinical summary.
AdmissionId middleAdmission(Tdm_1& dm)
{
    QSqlQuery query = dm.database()->exec(QStringLiteral(
        "SELECT HOSPITALRECORDID FROM HIS_PHICCF4 ORDER BY ID LIMIT 1 OFFSET "
        "(SELECT COUNT(*) / 2 FROM HIS_PHICCF4)"));
    query.next();
    return AdmissionId::fromValue(query.value(0));
}

void OpenAdmission(benchmark::State& state)
{
    Tdm_1& dm = dataModule(int(state.range(0)));
    const AdmissionId admission = middleAdmission(dm);
    const Saver saver{1, QStringLiteral("BENCH"), QStringLiteral("127.0.0.1")};
    for (auto _ : state) {
        AdmissionOpening opening(dm);
        benchmark::DoNotOptimize(opening.heldElsewhere(admission, saver.userId));
        opening.loadAdmission(admission);
        opening.loadSummary(admission);
        SummarySave(dm).run(admission, saver, [] {});
    }
}

BENCHMARK(OpenAdmission)->Arg(300)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
