// The CF4 of a busy admission (60 doctor's orders, 80 drugs) laid out and
// written to PDF, against an empty CF4 of the same four template pages and
// against four blank sheets, all from the same process.
#include "BenchMain.h"
#include "BenchHospitals.h"
#include "BenchPdf.h"
#include "data/DataModule.h"
#include "data/Filters.h"
#include "data/SummaryFilters.h"
#include "forms/Cf4Data.h"
#include "forms/Cf4Report.h"
#include "forms/ReportOutput.h"

#include <QDir>
#include <QPainter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// The CF4's print data over a data module loaded as the editor has it when
// Print is pressed, with the print tables filled.
const Cf4Data& busyAdmission() {
    static Cf4Data* data = [] {
        auto* module = new Tdm_1;
        auto* prepared = new Cf4Data(*module);
        module->setDatabase(Database::openSqlite(bench::keptHospital(QStringLiteral("cf4"), 20), QStringLiteral("cf4-bench")));
        QSqlQuery query = module->database()->exec(
            QStringLiteral("SELECT HOSPITALRECORDID FROM HIS_PHICCF4 LIMIT 1"));
        query.next();
        const AdmissionId admission = AdmissionId::fromValue(query.value(0));
        module->brw_HCI->reopen(filters::byId(1));
        module->brw_Patient->reopen(filters::patient(admission));
        module->brw_IpdList->reopen(filters::patient(admission));
        module->qry_RFA->reopen(filters::admission(admission));
        MemTable& open = *module->tb_OpenAdmission;
        open.close();
        open.takeFieldsOf(*module->brw_IpdList);
        open.open();
        open.appendCopy(*module->brw_IpdList, 0);
        MemTable& row = prepared->tb_RFA;
        row.emptyTable();
        row.append();
        for (const QString& field : row.fieldNames())
            row.setValue(field, field.size() % 2 ? QStringLiteral("P") : QString());
        row.post();
        prepared->tb_DocOrders.emptyTable();
        for (int i = 1; i <= 60; ++i) {
            prepared->tb_DocOrders.append();
            prepared->tb_DocOrders.setValue(QStringLiteral("DATETIME"),
                                            QStringLiteral("03/14/2026"));
            prepared->tb_DocOrders.setValue(
                QStringLiteral("DESCRIPTION"),
                QStringLiteral(
                    "ORDER %1: PARACETAMOL 500 MG TABLET, ONE TABLET EVERY FOUR HOURS FOR FEVER "
                    "ABOVE 38.5 C; MONITOR VITAL SIGNS EVERY FOUR HOURS")
                    .arg(i));
            prepared->tb_DocOrders.post();
        }
        prepared->tb_Meds.emptyTable();
        for (int i = 1; i <= 80; ++i) {
            prepared->tb_Meds.append();
            prepared->tb_Meds.setValue(QStringLiteral("GENERIC"),
                                       QStringLiteral("GENERIC DRUG %1").arg(i));
            prepared->tb_Meds.setValue(QStringLiteral("MEDICINE"),
                                       QStringLiteral("10 TABLET(S), 500 MG, EVERY 6 HOURS, ORAL"));
            prepared->tb_Meds.setValue(QStringLiteral("TOTAL"), QStringLiteral("1,234.50"));
            prepared->tb_Meds.post();
        }
        return prepared;
    }();
    return *data;
}

QString outputFile() {
    return bench::pdfFile(QStringLiteral("cf4.pdf"));
}

void Cf4ToPdf(benchmark::State& state) {
    const Cf4Data& data = busyAdmission();
    int sheets = 0;
    for (auto _ : state) {
        const report::Document document = cf4Report(data, Cf4Layout::Normal);
        writePdf(document, outputFile());
        sheets = int(document.sheets.size());
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(Cf4ToPdf)->Unit(benchmark::kMillisecond);

// The four pages of the CF4 template (pages 1 and 2, 3 and 4) with no
// admission behind them: the drawn form, headings and captions only.
void EmptyCf4Pdf(benchmark::State& state) {
    static Tdm_1 module; // no connection: every dataset closed, every field empty
    static const Cf4Data nothing(module);
    for (auto _ : state) {
        report::Document document = cf4Report(nothing, Cf4Layout::Normal);
        document.sheets << cf4Report(nothing, Cf4Layout::LongDiagnosis).sheets;
        writePdf(document, outputFile());
    }
}
BENCHMARK(EmptyCf4Pdf)->Unit(benchmark::kMillisecond);

// Four blank sheets of the CF4's paper: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    for (auto _ : state)
        bench::writeBlankPdf(outputFile(), QSizeF(215.9, 330.2), 4);
}
BENCHMARK(BlankPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks<QApplication>(argc, argv);
}
