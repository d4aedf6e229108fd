// The ICD browser's "Description" search over an ICD-10 list of about
// 14 000 codes, through the browser as the ward uses it (searched, laid out
// and painted) against its bare statement in the same run.
#include "BenchMain.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "data/WardFilters.h"
#include "demo/DemoIcd.h"
#include "ui/DatasetGrid.h"
#include "ui/Messages.h"
#include "ward/BrowseIcd.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

class SilentMessages final : public Messages {
protected:
    bool show(Kind, QWidget*, const QString&, const QString&) override { return true; }
};

// The words searched: a narrow one and one found in most descriptions.
const QStringList words{QStringLiteral("FEVER"), QStringLiteral("OF")};

struct Hospital {
    QTemporaryDir dir;
    Tdm_1 dm;

    Hospital() {
        const QString file = dir.filePath(QStringLiteral("icd.db"));
        QFile(file).open(QIODevice::WriteOnly); // the connection opens existing files only
        dm.setDatabase(Database::openSqlite(file, QStringLiteral("icd-bench")));
        Database& db = *dm.database();
        Transaction transaction(db);
        for (const QString& statement : schema::sqliteStatements())
            db.exec(statement);
        demo::writeIcdCodes(db, true);
        transaction.commit();
    }
};

Hospital& hospital() {
    static Hospital h;
    return h;
}

void BrowserSearch(benchmark::State& state) {
    Tdm_1& dm = hospital().dm;
    SilentMessages messages;
    Tf_brwICD browser(dm, messages);
    browser.show();
    browser.cboMode->setCurrentIndex(Tf_brwICD::Description);
    browser.edtFilter->setText(words.at(int(state.range(0))));
    // The event loop lays out and paints the new rows once, as after F3.
    for (auto _ : state) {
        browser.search();
        QApplication::processEvents();
    }
    state.counters["rows"] = dm.brw_icdcode->rowCount();
    state.counters["codes"] = double(demo::fullIcdList().size());
}

// The search the browser runs, its grid told of the new rows, before the
// event loop lays them out and paints them.
void BrowserSearchUnpainted(benchmark::State& state) {
    Tdm_1& dm = hospital().dm;
    SilentMessages messages;
    Tf_brwICD browser(dm, messages);
    browser.show();
    QApplication::processEvents();
    browser.cboMode->setCurrentIndex(Tf_brwICD::Description);
    browser.edtFilter->setText(words.at(int(state.range(0))));
    for (auto _ : state)
        browser.search();
    state.counters["rows"] = dm.brw_icdcode->rowCount();
}

void BareQuery(benchmark::State& state) {
    Tdm_1& dm = hospital().dm;
    Database& db = *dm.database();
    const Filter filter =
        filters::icdCodesByDescription(db.dialect(), words.at(int(state.range(0))));
    dm.brw_icdcode->close();
    dm.brw_icdcode->setFilter(filter);
    const QString sql = dm.brw_icdcode->sqlText();
    qint64 rows = 0;
    for (auto _ : state) {
        QSqlQuery result = db.exec(sql, filter.values);
        const int columns = result.record().count();
        rows = 0;
        while (result.next()) {
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(result.value(i));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

BENCHMARK(BrowserSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BrowserSearchUnpainted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BareQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QApplication>(argc, argv);
}
