// The referral form and letter laid out and written to PDF, each against a
// blank sheet of their paper, from the same process: the form with three
// diagnoses, the letter stored with every section filled, and a letter
// whose course in the ward runs past the sheet's foot.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "BenchPdf.h"
#include "data/DataModule.h"
#include "forms/PrintSet.h"
#include "forms/RefFormReport.h"
#include "forms/RefLetterReport.h"
#include "forms/ReferralData.h"
#include "forms/ReportOutput.h"

#include <QPainter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

QString outputFile() {
    return bench::pdfFile(QStringLiteral("referral.pdf"));
}

QString repeated(const QString& line, int times) {
    QStringList lines;
    for (int i = 1; i <= times; ++i)
        lines << QStringLiteral("%1. ").arg(i) + line;
    return lines.join(QLatin1Char('\n'));
}

void RefFormToPdf(benchmark::State& state) {
    RefFormData data;
    MemTable& row = data.tb_refForm;
    row.open();
    row.append();
    for (const QString& field : row.fieldNames())
        row.setValue(field, QStringLiteral("ST. TEST GENERAL HOSPITAL"));
    row.setValue(QStringLiteral("ICD10CODE"), QStringLiteral("\n J18.9\n A09.0\n I10"));
    row.setValue(QStringLiteral("DIAGNOSIS"),
                 QStringLiteral("\n PNEUMONIA\n ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION "
                                "SECONDARY TO INFECTIOUS DIARRHEA OF PRESUMED VIRAL ORIGIN\n "
                                "ESSENTIAL HYPERTENSION"));
    row.post();
    for (auto _ : state)
        writePdf(refFormReport(data), outputFile());
}
BENCHMARK(RefFormToPdf)->Unit(benchmark::kMillisecond);

// The demo admission's letter, stored with every section at `lines` lines
// of the course in the ward.
void printLetter(benchmark::State& state, int courseLines) {
    static Tdm_1& dm = bench::keptModule(QStringLiteral("refprint"), 20);
    static const AdmissionId admission = bench::middleAdmission(dm);
    dm.database()->exec(QStringLiteral("DELETE FROM HIS_REFFERALLETTER"));
    const QString text = QStringLiteral("PATIENT IMPROVED AFTER IV ANTIBIOTICS AND NEBULIZATION");
    QVariantList values{admission.value(), QStringLiteral("DR. ALVAREZ"),
                        repeated(QStringLiteral("03/10/2026 - ") + text, courseLines)};
    for (int section = 0; section < 8; ++section)
        values << repeated(text, 2);
    dm.database()->exec(
        QStringLiteral("INSERT INTO HIS_REFFERALLETTER (HOSPRECID, REFFEREDTO, COURSEINTHEWARD, "
                       "HISTORYOFPRESENTILLNESS, PHYSICALEXAMINATION, MEDICATIONGIVEN, "
                       "LABORATORYEXAMINATION, FINALDIAGNOSIS, LATESTPHYSICALEXAMINATION, PLANS, "
                       "REASONFORREFFERAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
    const std::unique_ptr<PrintData> data = PrintSet::refLetter(dm, admission);
    int warnings = 0;
    for (auto _ : state) {
        const report::Document document =
            refLetterReport(dynamic_cast<const RefLetterData&>(*data));
        writePdf(document, outputFile());
        warnings = int(document.warnings.size());
    }
    state.counters["warnings"] = warnings;
}

void RefLetterToPdf(benchmark::State& state) {
    printLetter(state, 4);
}
BENCHMARK(RefLetterToPdf)->Unit(benchmark::kMillisecond);

void RefLetterPastTheFootToPdf(benchmark::State& state) {
    printLetter(state, 200);
}
BENCHMARK(RefLetterPastTheFootToPdf)->Unit(benchmark::kMillisecond);

// A blank sheet of the referral documents' paper: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    for (auto _ : state)
        bench::writeBlankPdf(outputFile(), refFormPaper, 1);
}
BENCHMARK(BlankPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QApplication>(argc, argv);
}
