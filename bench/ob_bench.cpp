// The OB history and physical examination laid out and written to PDF, filled
// in and empty, against one blank letter sheet, all from the same process.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "BenchPdf.h"
#include "data/DataModule.h"
#include "data/HospitalFilters.h"
#include "forms/ObData.h"
#include "forms/ObReport.h"
#include "forms/ReportOutput.h"

#include <QPainter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// Every field of the history filled, as a busy ward writes it.
void fillHistory(Dataset& ob) {
    const std::pair<const char*, const char*> texts[] = {
        {"LMP", "02/01/2026"},
        {"EDC", "11/08/2026"},
        {"AOG", "38 WEEKS"},
        {"GRAVIDA", "3"},
        {"PARAGRAVIDA", "2"},
        {"FULLTERM", "2"},
        {"PREMATURE", "0"},
        {"ABORTION", "1"},
        {"LIVING", "2"},
        {"HISTORYOFPRESENTILLNESS",
         "HYPOGASTRIC PAIN RADIATING TO THE BACK SINCE 4 AM, WITH BLOODY SHOW AND WATERY "
         "DISCHARGE; NO FEVER, NO HEADACHE, NO BLURRING OF VISION."},
        {"PRENATALHISTORY", "REGULAR PRENATAL CHECKUPS AT THE HEALTH CENTER; IRON AND FOLIC ACID."},
        {"PHYSICALEXAM", "CONSCIOUS, COHERENT, NOT IN CARDIORESPIRATORY DISTRESS"},
        {"BP", "120/80"},
        {"HR", "88"},
        {"RR", "20"},
        {"TEMP", "36.8"},
        {"PATWEIGHT", "62 KG"},
        {"SKIN", "WARM, GOOD TURGOR"},
        {"HEENT", "PINK PALPEBRAL CONJUNCTIVAE, ANICTERIC SCLERAE"},
        {"CHEST", "EQUAL CHEST EXPANSION, CLEAR BREATH SOUNDS"},
        {"CVS", "ADYNAMIC PRECORDIUM, REGULAR RATE AND RHYTHM"},
        {"ABDOMEN", "GLOBULAR, FUNDIC HEIGHT 33 CM, FHT 140S"},
        {"GENITOURINARY", "CERVIX 4 CM, 80% EFFACED, STATION -1"},
        {"EXTRMITIES", "NO EDEMA"},
    };
    for (const auto& [field, text] : texts)
        ob.setValue(QLatin1String(field), QLatin1String(text));
    for (int n = 1; n <= 5; ++n) {
        const QString digit = QString::number(n);
        ob.setValue(QStringLiteral("YEAR") + digit, 2015 + n);
        ob.setValue(QStringLiteral("PLACEOFCONF") + digit, QStringLiteral("DISTRICT HOSPITAL"));
        ob.setValue(QStringLiteral("AOG") + digit, QStringLiteral("39 WKS"));
        ob.setValue(QStringLiteral("MANNEROFDEL") + digit, QStringLiteral("NSD"));
        ob.setValue(QStringLiteral("PRESENTATION") + digit, QStringLiteral("CEPHALIC"));
        ob.setValue(QStringLiteral("COMPLICATIONS") + digit, QStringLiteral("NONE"));
    }
}

// A data module with an admission loaded as the editor has it when Print is
// pressed, its OB history filled in memory.
Tdm_1& loadedModule() {
    static Tdm_1* module = [] {
        Tdm_1* dm = &bench::printedModule(QStringLiteral("ob"));
        fillHistory(*dm->qry_OB);
        return dm;
    }();
    return *module;
}

QString outputFile() {
    return bench::pdfFile(QStringLiteral("ob.pdf"));
}

void ObToPdf(benchmark::State& state) {
    const ObData data(loadedModule());
    for (auto _ : state)
        writePdf(obReport(data), outputFile());
}
BENCHMARK(ObToPdf)->Unit(benchmark::kMillisecond);

// The form with no admission behind it: the drawn art and captions only.
void EmptyObPdf(benchmark::State& state) {
    static Tdm_1 module; // no connection: every dataset closed, every field empty
    static const ObData nothing(module);
    for (auto _ : state)
        writePdf(obReport(nothing), outputFile());
}
BENCHMARK(EmptyObPdf)->Unit(benchmark::kMillisecond);

// One blank letter sheet: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    for (auto _ : state)
        bench::writeBlankPdf(outputFile(), QSizeF(215.9, 279.4), 1);
}
BENCHMARK(BlankPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QApplication>(argc, argv);
}
