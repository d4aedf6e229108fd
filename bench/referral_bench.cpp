// Choosing a referral item and saving it, as the editor does with the
// item's page active: the defaults filled in, the summary's save, then the
// referral row stored and read back, in the 300-admission demo hospital and
// in one of 100 000 admissions where every admission has both referral rows.
// Neither may grow with the hospital.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "data/DataModule.h"
#include "data/Session.h"
#include "editor/Documents.h"
#include "editor/Referrals.h"
#include "editor/SummarySave.h"

#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// One referral form and letter for every admission.
void addReferralRows(Database& db) {
    db.transaction();
    for (const char* table : {"HIS_REFFERALFORM", "HIS_REFFERALLETTER"})
        db.exec(QStringLiteral("INSERT INTO %1 (HOSPRECID, CREATEDBY, CREATEDDATETIME) "
                               "SELECT ID, 1, DATETIMEADMITTED FROM HIS_HOSPITALRECORD")
                    .arg(QLatin1String(table)));
    db.commit();
}

// Argument 0 the document code (7 referral form, 8 referral letter), 1 the
// hospital's admissions.
void ChooseAndSaveReferral(benchmark::State& state) {
    const int code = int(state.range(0));
    Tdm_1& dm = bench::keptModule(QStringLiteral("referral"), int(state.range(1)), addReferralRows);
    const AdmissionId admission = bench::middleAdmission(dm);
    bench::openAsEditor(dm, admission);
    const Session session{1, QStringLiteral("BENCH"), 0};
    const Saver saver{1, QStringLiteral("BENCH"), QStringLiteral("127.0.0.1")};
    Referrals referrals(dm, session);
    referrals.REFERRALUI();
    referrals.GETREFFERALRECORD(admission);
    EditableQuery& row = code == documents::ReferralForm ? *dm.qry_refForm : *dm.qry_refLetter;
    const QString typed =
        code == documents::ReferralForm ? QStringLiteral("RHCINURSE") : QStringLiteral("PLANS");
    int round = 0;
    for (auto _ : state) {
        if (code == documents::ReferralForm)
            referrals.REFFERALFORM1Click(admission, QStringLiteral("DR. BENCH"));
        else
            referrals.REFFERALLETTER1Click(admission);
        row.setValue(typed, QString::number(++round));
        SummarySave(dm).run(admission, saver, [] {});
        referrals.save(code, admission);
    }
    state.SetLabel(documents::printCaption(code).mid(6).toStdString());
}

BENCHMARK(ChooseAndSaveReferral)
    ->ArgsProduct({{documents::ReferralForm, documents::ReferralLetter}, {300, 100000}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
