// Generating the drug record of one admission with 5 000 sales lines and 500
// returns, against the four source queries alone. Generation looks up the
// admission's saved rows once, so it stays linear in the sales lines.
#include "BenchMain.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "data/WardFilters.h"
#include "ui/Messages.h"
#include "ward/DrugRecord.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace kiv;

namespace {

// Each of the 1 000 items is sold five times over the 5 000 lines, and the 500 returns touch each
// odd-numbered item once.
constexpr int salesLines = 5000;
constexpr int returnLines = 500;
constexpr int items = 1000;
// One item in five has no medicine-library code.
constexpr int uncodedEvery = 5;

// Answers every message with true and shows nothing, so a generation run never stops on a box.
class SilentMessages final : public Messages {
protected:
    bool show(Kind, QWidget*, const QString&, const QString&) override { return true; }
};

// A fresh SQLite hospital in its own temporary folder: schema, one user, the item library, and the
// sales and returns of admission 1 (REFID 1). It is built once and shared by both benchmarks.
struct Hospital {
    QTemporaryDir dir;
    Tdm_1 dm;
    AdmissionId admission = AdmissionId::fromValue(1);
    qint64 user = 0;

    Hospital() {
        const QString file = dir.filePath(QStringLiteral("drugs.db"));
        QFile(file).open(QIODevice::WriteOnly); // the connection opens existing files only
        dm.setDatabase(Database::openSqlite(file, QStringLiteral("drugs-bench")));
        Database& db = *dm.database();
        for (const QString& statement : schema::sqliteStatements())
            db.exec(statement);
        // One transaction around the thousands of inserts, so they are committed once.
        db.transaction();
        db.exec(QStringLiteral("INSERT INTO SYS_COMPANYLIST (NAME) VALUES ('BENCH HOSPITAL')"));
        user = db.insert(QStringLiteral("INSERT INTO USERADMIN (NAME, CANCELLED) VALUES (?, 'N')"),
                         {QStringLiteral("BENCH")});
        db.exec(QStringLiteral("INSERT INTO INV_ITEMUNIT (NAME) VALUES ('TAB')"));
        db.exec(QStringLiteral("INSERT INTO INV_GENERIC (NAME) VALUES ('GAUZE & COTTON')"));
        for (int item = 1; item <= items; ++item) {
            const bool coded = item % uncodedEvery != 0;
            const QString code = QStringLiteral("D%1").arg(item);
            if (coded) {
                db.exec(QStringLiteral(
                            "INSERT INTO LIB_MEDICINE (DRUGCODE, GENCODE, STRENGTHCODE, FORMCODE) "
                            "VALUES (?, ?, 'S', 'F')"),
                        {code, code});
                db.exec(
                    QStringLiteral(
                        "INSERT INTO LIB_GENERIC (GENERICCODE, GENERICDESCRIPTION) VALUES (?, ?)"),
                    {code, QStringLiteral("GENERIC %1").arg(item)});
            }
            // INV_DESCRIPTION and INV_INVENTORY share the item number as their ID, so inventory
            // row n points to description n; an uncoded item gets a null MEDICINECODE.
            db.exec(QStringLiteral(
                        "INSERT INTO INV_DESCRIPTION (ID, MEDICINECODE, GENERICID, INVUNITID) "
                        "VALUES (?, ?, 1, 1)"),
                    {item, coded ? QVariant(code) : QVariant()});
            db.exec(
                QStringLiteral("INSERT INTO INV_INVENTORY (ID, INVDESCRIPTIONID) VALUES (?, ?)"),
                {item, item});
        }
        db.exec(QStringLiteral(
            "INSERT INTO LIB_STRENGTH (STRENGTHCODE, STRENGTHDESCRIPTION) VALUES ('S', '500 mg')"));
        db.exec(QStringLiteral(
            "INSERT INTO LIB_FORM (FORMCODE, FORMDESCRIPTION) VALUES ('F', 'TABLET')"));
        for (int line = 0; line < salesLines; ++line) {
            const qint64 sale = db.insert(
                QStringLiteral(
                    "INSERT INTO HIS_SALES (REFID, CANCELLED, TRANSTYPEID) VALUES (1, 'N', 1)"),
                {});
            // Two prices per item, so that items yield several groups.
            const double price = 10 + (line / items) % 2;
            db.exec(
                QStringLiteral(
                    "INSERT INTO HIS_SALESDETAIL (HEADERID, ITEMINVID, QTY, PRICE, AMOUNT, SOAID) "
                    "VALUES (?, ?, 2.5, ?, ?, 4)"),
                {sale, line % items + 1, price, 2.5 * price});
        }
        for (int line = 0; line < returnLines; ++line) {
            const qint64 header = db.insert(
                QStringLiteral("INSERT INTO HIS_SALESRETURN (REFID, CANCELLED) VALUES (1, 'N')"),
                {});
            db.exec(QStringLiteral(
                        "INSERT INTO HIS_SALESRETURNDETAIL (HEADERID, ITEMINVID, QTY, SOAID) "
                        "VALUES (?, ?, 1, 4)"),
                    {header, line * 2 % items + 1});
        }
        db.commit();
    }
};

// Allocated on first use and never destroyed, so its connection stays open for the whole process.
Hospital& hospital() {
    static auto* h = new Hospital;
    return *h;
}

void GenerateExecute(benchmark::State& state) {
    Hospital& h = hospital();
    SilentMessages messages;
    DrugRecord record(h.dm, messages);
    for (auto _ : state) {
        // The table is emptied before each run, so every iteration generates from nothing instead
        // of adding to the last run's rows. The counter below reads the rows of the final run.
        h.dm.tb_Drugs->emptyTable();
        record.GenerateExecute(h.admission, h.user);
    }
    state.counters["rows"] = h.dm.tb_Drugs->rowCount();
}
BENCHMARK(GenerateExecute)->Unit(benchmark::kMillisecond);

// The same four statements with the same bound values through QSqlQuery,
// reading every value and keeping nothing.
void BareSourceQueries(benchmark::State& state) {
    Hospital& h = hospital();
    // The two sale sources and the two return sources, each filter built once with true and once
    // with false, as the drug record uses them.
    const QList<std::pair<Query*, Filter>> sources{
        {h.dm.brw_Items, filters::drugSales(h.admission, true)},
        {h.dm.brw_NoGeneric, filters::drugSales(h.admission, false)},
        {h.dm.brw_ReturnItems, filters::drugReturns(h.admission, true)},
        {h.dm.brw_RetNoGeneric, filters::drugReturns(h.admission, false)},
    };
    QStringList texts;
    // Each query is closed and given its filter only to obtain the SQL it would run. The timed
    // loop runs that text directly.
    for (const auto& [query, filter] : sources) {
        query->close();
        query->setFilter(filter);
        texts << query->sqlText();
    }
    for (auto _ : state) {
        for (int i = 0; i < sources.size(); ++i) {
            // Bound with the values of the filter the text came from, so both benchmarks execute
            // the same statements.
            QSqlQuery query = h.dm.database()->exec(texts.at(i), sources.at(i).second.values);
            const int columns = query.record().count();
            while (query.next())
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(query.value(c));
        }
    }
}
BENCHMARK(BareSourceQueries)->Unit(benchmark::kMillisecond);

} // namespace

// A core application is enough, since nothing here opens a widget.
int main(int argc, char** argv) {
    return kiv::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
