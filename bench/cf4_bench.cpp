// The CF4 of a busy admission (60 doctor's orders, 80 drugs) laid out and
// written to PDF, against an empty CF4 of the same four template pages and
// against four blank sheets, all from the same process.
#include "data/DataModule.h"
#include "data/Filters.h"
#include "demo/DemoHospital.h"
#include "forms/Cf4Report.h"
#include "forms/ReportOutput.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

QString hospitalFile() {
    const QString file = QDir::temp().filePath(QStringLiteral("kiv-cf4-bench-20.db"));
    if (!QFileInfo::exists(file)) {
        DemoOptions options;
        options.admissions = 20;
        createDemoHospital(file, options);
    }
    return file;
}

// A data module loaded as the editor has it when Print is pressed, with the
// print tables filled.
Tdm_1& busyAdmission() {
    static Tdm_1* dm = [] {
        auto* module = new Tdm_1;
        module->setDatabase(Database::openSqlite(hospitalFile(), QStringLiteral("cf4-bench")));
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
        MemTable& row = *module->tb_RFA;
        row.emptyTable();
        row.append();
        for (const QString& field : row.fieldNames())
            row.setValue(field, field.size() % 2 ? QStringLiteral("P") : QString());
        row.post();
        module->tb_DocOrders->emptyTable();
        for (int i = 1; i <= 60; ++i) {
            module->tb_DocOrders->append();
            module->tb_DocOrders->setValue(QStringLiteral("DATETIME"),
                                           QStringLiteral("03/14/2026"));
            module->tb_DocOrders->setValue(
                QStringLiteral("DESCRIPTION"),
                QStringLiteral(
                    "ORDER %1: PARACETAMOL 500 MG TABLET, ONE TABLET EVERY FOUR HOURS FOR FEVER "
                    "ABOVE 38.5 C; MONITOR VITAL SIGNS EVERY FOUR HOURS")
                    .arg(i));
            module->tb_DocOrders->post();
        }
        module->tb_Meds->emptyTable();
        for (int i = 1; i <= 80; ++i) {
            module->tb_Meds->append();
            module->tb_Meds->setValue(QStringLiteral("GENERIC"),
                                      QStringLiteral("GENERIC DRUG %1").arg(i));
            module->tb_Meds->setValue(QStringLiteral("MEDICINE"),
                                      QStringLiteral("10 TABLET(S), 500 MG, EVERY 6 HOURS, ORAL"));
            module->tb_Meds->setValue(QStringLiteral("TOTAL"), QStringLiteral("1,234.50"));
            module->tb_Meds->post();
        }
        return module;
    }();
    return *dm;
}

QString outputFile() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("cf4.pdf"));
}

void Cf4ToPdf(benchmark::State& state) {
    Tdm_1& dm = busyAdmission();
    int sheets = 0;
    for (auto _ : state) {
        const report::Document document = cf4Report(dm, Cf4Layout::Normal);
        writePdf(document, outputFile());
        sheets = int(document.sheets.size());
    }
    state.counters["sheets"] = sheets;
}
BENCHMARK(Cf4ToPdf)->Unit(benchmark::kMillisecond);

// The four pages of the CF4 template (pages 1 and 2, 3 and 4) with no
// admission behind them: the drawn form, headings and captions only.
void EmptyCf4Pdf(benchmark::State& state) {
    static Tdm_1 nothing; // no connection: every dataset closed, every field empty
    for (auto _ : state) {
        report::Document document = cf4Report(nothing, Cf4Layout::Normal);
        document.sheets << cf4Report(nothing, Cf4Layout::LongDiagnosis).sheets;
        writePdf(document, outputFile());
    }
}
BENCHMARK(EmptyCf4Pdf)->Unit(benchmark::kMillisecond);

// Four blank sheets of the CF4's paper: the PDF writer's own cost.
void BlankPdf(benchmark::State& state) {
    for (auto _ : state) {
        QSaveFile out(outputFile());
        out.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&out);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(215.9, 330.2), QPageSize::Millimeter,
                                                       QString(), QPageSize::ExactMatch),
                                             QPageLayout::Portrait, QMarginsF()));
            QPainter painter(&writer);
            for (int i = 1; i < 4; ++i)
                writer.newPage();
        }
        out.commit();
    }
}
BENCHMARK(BlankPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
