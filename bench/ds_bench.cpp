// The discharge summary laid out and written to PDF: one page, and a course
// in the ward of 300 lines over continuation sheets, each against blank
// sheets of the same number and against the empty form, all from the same
// process.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "BenchPdf.h"
#include "data/DataModule.h"
#include "data/HospitalFilters.h"
#include "forms/DsData.h"
#include "forms/DsReport.h"
#include "forms/ReportOutput.h"

#include <QDir>
#include <QPainter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// A data module with an admission loaded as the editor has it when Print is
// pressed.
Tdm_1& loadedModule() {
    return bench::printedModule(QStringLiteral("ds"));
}

QString outputFile() {
    return bench::pdfFile(QStringLiteral("ds.pdf"));
}

void printCourse(benchmark::State& state, const QString& course) {
    Tdm_1& dm = loadedModule();
    dm.qry_DisSum->setValue(QStringLiteral("COURSEINTHEWARD"), course);
    const DsData data(dm);
    int sheets = 0;
    for (auto _ : state) {
        const report::Document document = dsReport(data, QDate(2026, 3, 14));
        writePdf(document, outputFile());
        sheets = int(document.sheets.size());
    }
    state.counters["sheets"] = sheets;
}

void DsToPdf(benchmark::State& state) {
    printCourse(state, QStringLiteral("IMPROVED; DISCHARGED WITH HOME MEDICATIONS."));
}
BENCHMARK(DsToPdf)->Unit(benchmark::kMillisecond);

void Ds300LinesToPdf(benchmark::State& state) {
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("03/%1/2026 - PARACETAMOL 500 MG TABLET EVERY FOUR HOURS FOR FEVER")
                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
    printCourse(state, lines.join(QLatin1Char('\n')));
}
BENCHMARK(Ds300LinesToPdf)->Unit(benchmark::kMillisecond);

// Page 1 with no admission behind it: the drawn form and captions only.
void EmptyDsPdf(benchmark::State& state) {
    static Tdm_1 module; // no connection: every dataset closed, every field empty
    static const DsData nothing(module);
    for (auto _ : state)
        writePdf(dsReport(nothing, QDate(2026, 3, 14)), outputFile());
}
BENCHMARK(EmptyDsPdf)->Unit(benchmark::kMillisecond);

// Blank letter sheets: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    const int sheets = int(state.range(0));
    for (auto _ : state)
        bench::writeBlankPdf(outputFile(), QSizeF(215.9, 279.4), sheets);
}
BENCHMARK(BlankPdf)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QApplication>(argc, argv);
}
