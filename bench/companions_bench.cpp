// Selecting a document in the editor: the summary's save, then the
// document's own routine, which stores its row and reads it back, in the
// 300-admission demo hospital and in one of 100 000 admissions where every
// admission has its companion rows. Selecting must not grow with the hospital.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "data/DataModule.h"
#include "data/Session.h"
#include "editor/CompanionSaves.h"
#include "editor/Documents.h"
#include "editor/SummarySave.h"

#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// One row in each companion table for every admission, as a hospital that
// has used the documents for years has them.
void addCompanionRows(Database& db) {
    const char* const tables[][2] = {{"HIS_PHICDISCHARGESUMMARY", "CREATEDBYID"},
                                     {"HIS_PHICOB", "CREATEDBYID"},
                                     {"HIS_PHICMEDABSTRACT", "CREATEDBYID"},
                                     {"HIS_PHICPCR", "CREATEDBY"},
                                     {"HIS_PHICCF3", "CREATEDBY"}};
    db.transaction();
    for (const auto& [table, createdBy] : tables)
        db.exec(QStringLiteral("INSERT INTO %1 (HOSPRECID, %2, CREATEDDATETIME) "
                               "SELECT ID, 1, DATETIMEADMITTED FROM HIS_HOSPITALRECORD")
                    .arg(QLatin1String(table), QLatin1String(createdBy)));
    db.commit();
}

// Argument 0 the document code (1 CF4, 2 discharge summary, 3 medical
// abstract, 4 clinical record, 5 OB history, 6 CF3), 1 the hospital's
// admissions.
void SelectDocument(benchmark::State& state) {
    const int code = int(state.range(0));
    Tdm_1& dm = bench::keptModule(QStringLiteral("documents"), int(state.range(1)), addCompanionRows);
    const AdmissionId admission = bench::middleAdmission(dm);
    bench::openAsEditor(dm, admission);
    const Session session{1, QStringLiteral("BENCH"), 0};
    const Saver saver{1, QStringLiteral("BENCH"), QStringLiteral("127.0.0.1")};
    CompanionSaves companions(dm, session);
    for (auto _ : state) {
        SummarySave(dm).run(admission, saver, [] {});
        companions.prepare(code, admission);
    }
    state.SetLabel(documents::printCaption(code).mid(6).toStdString());
}

BENCHMARK(SelectDocument)
    ->ArgsProduct({{documents::CF4, documents::DischargeSummary, documents::MedicalAbstract,
                    documents::ClinicalRecord, documents::ObHistory, documents::CF3},
                   {300, 100000}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
