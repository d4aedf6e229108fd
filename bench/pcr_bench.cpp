// The patient's clinical record laid out and written to PDF: with short
// texts (page 1 and one sheet of bands) and with long "Others:" texts that
// push the bands over further sheets, each against blank sheets of the same
// number, from the same process.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "BenchPdf.h"
#include "data/Cf4Items.h"
#include "data/DataModule.h"
#include "data/HospitalFilters.h"
#include "forms/Cf4Preparation.h"
#include "forms/PcrData.h"
#include "forms/PcrReport.h"
#include "forms/ReportOutput.h"

#include <QPainter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// A data module with an admission loaded as the editor has it when Print is
// pressed.
Tdm_1& loadedModule() {
    return bench::printedModule(QStringLiteral("pcr"));
}

QString outputFile() {
    return bench::pdfFile(QStringLiteral("pcr.pdf"));
}

// Every system's "Others:" set to `others`, then the print row built from
// them as the Print button builds it.
std::unique_ptr<PcrData> othersData(const QString& others) {
    Tdm_1& dm = loadedModule();
    for (int system = 0; system < examSystemCount; ++system)
        if (!examSystem(system).othersOnOneLine)
            dm.qry_RFA->setValue(examSystem(system).others, others);
    auto data = std::make_unique<PcrData>(dm);
    Cf4Preparation(dm).manageCheckBox(data->tb_RFA);
    return data;
}

QString longOthers() {
    QStringList words;
    for (int i = 1; i <= 600; ++i)
        words << QStringLiteral("FINDING%1").arg(i);
    return words.join(QLatin1Char(' '));
}

void printOthers(benchmark::State& state, const QString& others) {
    const std::unique_ptr<PcrData> data = othersData(others);
    int sheets = 0;
    for (auto _ : state) {
        const report::Document document = pcrReport(*data);
        writePdf(document, outputFile());
        sheets = int(document.sheets.size());
    }
    state.counters["sheets"] = sheets;
}

void PcrToPdf(benchmark::State& state) {
    printOthers(state, QStringLiteral("NONE"));
}
BENCHMARK(PcrToPdf)->Unit(benchmark::kMillisecond);

// Seven texts of 600 words, about 60 lines each: 13 sheets.
void PcrLongOthersToPdf(benchmark::State& state) {
    printOthers(state, longOthers());
}
BENCHMARK(PcrLongOthersToPdf)->Unit(benchmark::kMillisecond);

// The same laid out only, without the PDF.
void PcrLongOthersLayout(benchmark::State& state) {
    const std::unique_ptr<PcrData> data = othersData(longOthers());
    for (auto _ : state)
        benchmark::DoNotOptimize(pcrReport(*data));
}
BENCHMARK(PcrLongOthersLayout)->Unit(benchmark::kMillisecond);

// Blank letter sheets: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    const int sheets = int(state.range(0));
    for (auto _ : state)
        bench::writeBlankPdf(outputFile(), QSizeF(215.9, 279.4), sheets);
}
BENCHMARK(BlankPdf)->Arg(2)->Arg(13)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QApplication>(argc, argv);
}
