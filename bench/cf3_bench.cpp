// The CF3 laid out and written to PDF, both pages filled, against two blank
// legal sheets written by the same PDF writer and against the empty drawn
// form, all from the same process.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "BenchPdf.h"
#include "data/DataModule.h"
#include "forms/Cf3Data.h"
#include "forms/Cf3Report.h"
#include "forms/PrintSet.h"
#include "forms/ReportOutput.h"

#include <QPainter>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// An admission as the editor holds it when Print is pressed: the OB
// history, discharge summary and maternity record filled in.
Tdm_1& loadedModule(AdmissionId& admission) {
    static AdmissionId opened;
    static Tdm_1* module = [] {
        Tdm_1& dm = bench::keptModule(QStringLiteral("cf3"), 20);
        opened = bench::middleAdmission(dm);
        bench::openAsEditor(dm, opened);
        const QString sentence = QStringLiteral("CONTRACTIONS EVERY FIVE MINUTES SINCE MORNING. ");
        dm.qry_OB->setValue(QStringLiteral("HISTORYOFPRESENTILLNESS"), sentence.repeated(12));
        for (const char* field :
             {"GENSURVEY", "HEENT", "CHEST", "CVS", "ABDOMEN", "GENITOURINARY", "SKIN", "NEURO"})
            dm.qry_OB->setValue(QLatin1String(field), QStringLiteral("ESSENTIALLY NORMAL"));
        dm.qry_DisSum->setValue(QStringLiteral("COURSEINTHEWARD"), sentence.repeated(15));
        dm.qry_DisSum->setValue(QStringLiteral("PERTINENTLABFINDINGS"), sentence.repeated(6));
        for (int visit = 2; visit <= 12; ++visit) {
            const QString v = QString::number(visit);
            dm.qry_CF3->setValue(QStringLiteral("DOV_") + v, QDate(2024, 1, 2).addDays(14 * visit));
            for (const char* figure : {"AOG_", "WEIGHT_", "CARDIAC_", "RESPRATE_", "BP_"})
                dm.qry_CF3->setValue(QLatin1String(figure) + v, QStringLiteral("120"));
        }
        for (const char* flag : {"OB_A", "MEDRISK_B", "CLIN_A", "CLIN_B", "PERINEALWOUNDCARE_DONE"})
            dm.qry_CF3->setValue(QLatin1String(flag), QStringLiteral("Y"));
        dm.qry_CF3->setValue(QStringLiteral("DELIVERYDATE"), QDate(2024, 3, 12));
        dm.qry_CF3->setValue(QStringLiteral("DELIVERYTIME"), QTime(14, 35));
        return &dm;
    }();
    admission = opened;
    return *module;
}

QString outputFile() {
    return bench::pdfFile(QStringLiteral("cf3.pdf"));
}

// Layout and PDF of the prepared print data.
void Cf3ToPdf(benchmark::State& state) {
    AdmissionId admission;
    Tdm_1& dm = loadedModule(admission);
    const std::unique_ptr<PrintData> data = PrintSet::cf3(dm, admission);
    const auto& cf3 = dynamic_cast<const Cf3Data&>(*data);
    for (auto _ : state)
        writePdf(cf3Report(cf3), outputFile());
}
BENCHMARK(Cf3ToPdf)->Unit(benchmark::kMillisecond);

// What the Print button does: the preparation (the hospital's row reloaded,
// the print row built), the layout and the PDF.
void Cf3PrintedToPdf(benchmark::State& state) {
    AdmissionId admission;
    Tdm_1& dm = loadedModule(admission);
    for (auto _ : state)
        writePdf(cf3Report(dynamic_cast<const Cf3Data&>(*PrintSet::cf3(dm, admission))),
                 outputFile());
}
BENCHMARK(Cf3PrintedToPdf)->Unit(benchmark::kMillisecond);

// Both pages with no admission behind them: the drawn form alone.
void EmptyCf3Pdf(benchmark::State& state) {
    static Tdm_1 module; // no connection: every dataset closed, every field empty
    static const Cf3Data nothing(module);
    for (auto _ : state)
        writePdf(cf3Report(nothing), outputFile());
}
BENCHMARK(EmptyCf3Pdf)->Unit(benchmark::kMillisecond);

// Two blank legal sheets: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    for (auto _ : state)
        bench::writeBlankPdf(outputFile(), QSizeF(215.9, 355.6), 2);
}
BENCHMARK(BlankPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QApplication>(argc, argv);
}
