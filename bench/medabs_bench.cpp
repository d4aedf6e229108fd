// The medical abstract laid out and written to PDF with its seven sections
// filled to their columns' widths, against blank sheets of the same number,
// from the same process; and the layout alone with every section one and ten
// times as long, to show it grows with the text's length and no faster.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "BenchPdf.h"
#include "data/DataModule.h"
#include "data/HospitalFilters.h"
#include "forms/MedAbsData.h"
#include "forms/MedAbsReport.h"
#include "forms/ReportOutput.h"

#include <QPainter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// A data module with an admission loaded as the editor has it when Print is
// pressed.
Tdm_1& loadedModule() {
    return bench::printedModule(QStringLiteral("medabs"));
}

QString outputFile() {
    return bench::pdfFile(QStringLiteral("medabs.pdf"));
}

// Clinical prose cut to `length` characters.
QString prose(int length) {
    const QString sentence = QStringLiteral(
        "PATIENT WAS ADMITTED FOR FEVER AND PRODUCTIVE COUGH OF THREE DAYS DURATION. ");
    return sentence.repeated(length / int(sentence.size()) + 1).left(length).trimmed();
}

// Every section at its column's width, `times` over; the medication, a memo
// without one, as long as the brief history.
void fillSections(int times) {
    const struct {
        const char* column;
        int width;
    } sections[] = {{"BRIEFHISTORY", 2000}, {"PHYSICALASSESSMENT", 500}, {"IMPRESSION", 500},
                    {"MEDICATION", 2000},   {"PATPROCEDURE", 500},       {"FINALDIAGNOSIS", 500},
                    {"RECOMMENDATION", 500}};
    Tdm_1& dm = loadedModule();
    for (const auto& section : sections)
        dm.qry_MedAbs->setValue(QLatin1String(section.column), prose(section.width * times));
}

void MedAbsFullToPdf(benchmark::State& state) {
    fillSections(1);
    MedAbsData data(loadedModule());
    data.MedAbs();
    int sheets = 0;
    for (auto _ : state) {
        const report::Document document = medAbsReport(data);
        writePdf(document, outputFile());
        sheets = int(document.sheets.size());
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(MedAbsFullToPdf)->Unit(benchmark::kMillisecond);

// The layout alone, the sections `range(0)` times their widths.
void MedAbsLayout(benchmark::State& state) {
    fillSections(int(state.range(0)));
    MedAbsData data(loadedModule());
    data.MedAbs();
    int sheets = 0;
    for (auto _ : state) {
        const report::Document document = medAbsReport(data);
        benchmark::DoNotOptimize(document.sheets.size());
        sheets = int(document.sheets.size());
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(MedAbsLayout)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Blank letter sheets: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    const int sheets = int(state.range(0));
    for (auto _ : state)
        bench::writeBlankPdf(outputFile(), QSizeF(215.9, 279.4), sheets);
}
BENCHMARK(BlankPdf)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QApplication>(argc, argv);
}
