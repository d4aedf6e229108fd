// Every statement the program sends to SQL Server, parsed as T-SQL: SQLite
// runs the tests, so nothing else would notice a statement only SQLite takes.
#include "data/Cf4Vitals.h"
#include "data/CompanionRow.h"
#include "data/DataModule.h"
#include "data/Dialect.h"
#include "data/ManualMedicines.h"
#include "data/PatientListSearch.h"
#include "data/Schema.h"
#include "data/SummaryGuards.h"
#include "support/TestHospital.h"
#include "support/TsqlCheck.h"

#include <QSqlDatabase>
#include <algorithm>
#include <gtest/gtest.h>

namespace kiv {
namespace {

// Runs each statement on the SQLite test hospital and records, in its place,
// the text the SQL Server dialect would have sent: the write paths run for
// real, and what gets checked is what SQL Server would receive.
class RecordingDialect final : public Dialect {
public:
    const QStringList& statements() const { return statements_; }

    bool isSqlite() const override { return true; }
    QString translate(const QString& sql) const override {
        // The plain insert inside the identity batch, SQLite's cut page and
        // its own read-back of the identity never reach SQL Server.
        if (sql != pending_ && sql != sqlite_->lastIdQuery())
            statements_ << server_->translate(sql);
        pending_.clear();
        return sqlite_->translate(sql);
    }
    QVariant toServer(const QVariant& value) const override { return sqlite_->toServer(value); }
    QString insertReturningId(const QString& insert) const override {
        statements_ << server_->insertReturningId(insert);
        pending_ = insert;
        return sqlite_->insertReturningId(insert);
    }
    QString firstRows(const QString& select, int rows) const override {
        statements_ << server_->firstRows(select, rows);
        pending_ = sqlite_->firstRows(select, rows);
        return pending_;
    }
    QString declaredWidthQuery() const override {
        statements_ << server_->declaredWidthQuery();
        pending_ = sqlite_->declaredWidthQuery();
        return pending_;
    }
    // What SQL Server would receive; SQLite runs it with a plan of its own.
    QString unindexed(const QString& column) const override { return server_->unindexed(column); }
    QString lastIdQuery() const override { return sqlite_->lastIdQuery(); }
    // SQLite runs the statements, so it takes its own locking.
    QString lockedRead() const override { return sqlite_->lockedRead(); }
    QString beginWriting() const override { return sqlite_->beginWriting(); }

protected:
    // Only bound values pass here; no statement text depends on it.
    QString escapeLike(const QString& text) const override { return text; }

private:
    std::unique_ptr<Dialect> sqlite_ = Dialect::sqlite();
    std::unique_ptr<Dialect> server_ = Dialect::sqlServer();
    mutable QStringList statements_;
    mutable QString pending_;
};

// A value of the column's type; `n` tells the insert's value from the update's.
QVariant sampleValue(const schema::Column& column, int n) {
    using schema::Type;
    switch (column.type) {
    case Type::BigInt:
    case Type::Int:
        return n;
    case Type::Float:
    case Type::Real:
    case Type::Decimal:
        return n + 0.5;
    case Type::Char:
    case Type::VarChar:
    case Type::Text:
        return QString(QLatin1Char('A' + n));
    case Type::DateTime:
        return QDateTime(QDate(2024, 3, n), QTime(8, 30));
    case Type::Time:
        return QTime(8, n);
    case Type::Binary:
        return QByteArray(1, char('0' + n));
    }
    return {};
}

// Sets every column of the update table that the query reads.
void setEveryColumn(EditableQuery& query, int n) {
    const schema::Table* table = schema::findTable(query.updateTable());
    ASSERT_NE(table, nullptr) << query.name().toStdString();
    for (const QString& field : query.fieldNames()) {
        const schema::Column* column = table->column(field);
        if (column && !column->identity && !query.isCalculated(field))
            query.setValue(field, sampleValue(*column, n));
    }
}

// Appends a row with every column set and applies it (the insert with its
// identity read-back), then changes every column and applies again (the
// update), for every edited query of the data module.
void writeThroughEveryEditedQuery(Tdm_1& dm) {
    for (Query* query : dm.queries()) {
        auto* edited = qobject_cast<EditableQuery*>(query);
        if (!edited)
            continue;
        SCOPED_TRACE(edited->name().toStdString());
        edited->open();
        edited->append();
        setEveryColumn(*edited, 1);
        edited->applyUpdates();
        // Updates find their row by ID; a table without one is refused.
        if (edited->hasField(QStringLiteral("ID"))) {
            edited->edit();
            setEveryColumn(*edited, 2);
            edited->applyUpdates();
        }
        edited->close();
    }
}

// The list's own filter where the list search sets it; elsewhere a clause with
// the forms the program's filters use: bound values, flags, LIKE with escape.
Filter representativeFilter(const Tdm_1& dm, const Query* query, const Dialect& dialect) {
    const PatientListSearch search;
    if (query == dm.brw_IpdList)
        return search.filter(dialect, QStringLiteral("D"));
    if (query == dm.brw_RFA)
        return search.filter(dialect, QStringLiteral("HOSP"));
    return {QStringLiteral("WHERE ID = ? AND CANCELLED = 'N' AND NAME LIKE ?") +
                Dialect::likeEscape(),
            {1, QStringLiteral("%A%")}};
}

// The list's count and its pages, for both choices, with more admissions
// than a page holds.
void searchTheListPageByPage(Tdm_1& dm) {
    dm.tb_TempID->open();
    dm.tb_TempID->append();
    dm.tb_TempID->setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
    dm.tb_TempID->post();
    dm.database()->exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
        "INSERT INTO HIS_HOSPITALRECORD (LASTNAME, CANCELLED, DATETIMEADMITTED) "
        "SELECT 'PATIENT', 'N', '2024-03-10 08:00:00.000' FROM n"));
    for (const auto choice :
         {PatientListSearch::Choice::Admitted, PatientListSearch::Choice::Discharged}) {
        PatientListSearch{choice, PatientListSearch::Column::LastName, QDate(2024, 3, 1),
                          QDate(2024, 3, 31), QString()}
            .run(dm);
        while (dm.brw_IpdList->canFetchMore())
            dm.brw_IpdList->fetchMore();
    }
    dm.brw_IpdList->close();
}

QStringList datasetTexts(Tdm_1& dm) {
    const auto server = Dialect::sqlServer();
    QStringList texts;
    for (Query* query : dm.queries()) {
        query->close();
        if (query->lines().contains(QString()))
            query->setFilter(representativeFilter(dm, query, *server));
        texts << server->translate(query->sqlText());
    }
    return texts;
}

// How many statements contain all of `parts`.
qsizetype countContaining(const QStringList& statements, const QStringList& parts) {
    qsizetype n = 0;
    for (const QString& s : statements)
        n += std::all_of(parts.begin(), parts.end(),
                         [&s](const QString& p) { return s.contains(p); });
    return n;
}

TEST(TsqlStatements, EveryStatementOfTheSqlServerDialectIsTsql) {
    test::TestHospital hospital;
    hospital.addCompany(); // the source of the server time
    auto recorder = std::make_unique<RecordingDialect>();
    const RecordingDialect* recorded = recorder.get();
    const QString connection = QStringLiteral("tsql-recorder");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(hospital.file());
        ASSERT_TRUE(db.open());
    }
    Tdm_1 dm;
    dm.setDatabase(std::make_unique<Database>(connection, std::move(recorder)));

    writeThroughEveryEditedQuery(dm);
    searchTheListPageByPage(dm);
    const QStringList texts = datasetTexts(dm);
    const QStringList statements = texts + recorded->statements();

    qsizetype edited = 0;
    qsizetype keyed = 0;
    for (Query* query : dm.queries()) {
        if (qobject_cast<EditableQuery*>(query)) {
            ++edited;
            keyed += query->hasField(QStringLiteral("ID"));
        }
    }
    EXPECT_EQ(texts.size(), dm.queries().size());
    EXPECT_EQ(countContaining(statements, {QStringLiteral("SELECT COUNT(*) AS LISTED")}), 2);
    EXPECT_EQ(countContaining(statements, {QStringLiteral("SELECT TOP (500) D.ID"),
                                           QStringLiteral(" AND D.ID < ?")}),
              3);
    EXPECT_EQ(countContaining(statements,
                              {QStringLiteral("INSERT INTO "), QStringLiteral("SCOPE_IDENTITY()")}),
              edited);
    EXPECT_EQ(
        countContaining(statements, {QStringLiteral("UPDATE "), QStringLiteral(" WHERE ID = ?")}),
        keyed);
    // The widths of the CF3's temperatures, read once a column.
    EXPECT_EQ(countContaining(statements, {QStringLiteral("INFORMATION_SCHEMA.COLUMNS")}), 11);

    const QStringList faults = test::tsqlFaults(statements);
    for (qsizetype i = 0; i < statements.size(); ++i)
        EXPECT_EQ(faults.at(i).toStdString(), "") << statements.at(i).toStdString();
}

// The checks and the copy that keep several workstations' stores of one
// summary apart, and the height and weight stored with them.
TEST(TsqlStatements, TheSummaryGuardsAreTsql) {
    test::TestHospital hospital;
    auto recorder = std::make_unique<RecordingDialect>();
    const RecordingDialect* recorded = recorder.get();
    const QString connection = QStringLiteral("tsql-guards");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(hospital.file());
        ASSERT_TRUE(db.open());
    }
    Database db(connection, std::move(recorder));
    requireUnposted(db, AdmissionId(5));
    requireNoSummary(db, AdmissionId(5));
    copyStoredPosting(db, AdmissionId(5));
    // The height and weight stored with them: none yet, so an update then an insert.
    EXPECT_TRUE(Cf4Vitals::tableExists(db));
    Cf4Vitals::read(db, AdmissionId(5));
    Cf4Vitals{"162.5", QString()}.store(db, AdmissionId(5), 1,
                                        QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    ASSERT_EQ(recorded->statements().size(), 7);
    EXPECT_EQ(test::tsqlFaults(recorded->statements()), QStringList(7, QString()));
}

// A companion document's first store: the check that no workstation stored
// the admission's row meanwhile, the insert, and the row read back.
TEST(TsqlStatements, TheCompanionRowsFirstStoreIsTsql) {
    test::TestHospital hospital;
    hospital.addCompany(); // the source of the server time
    auto recorder = std::make_unique<RecordingDialect>();
    const RecordingDialect* recorded = recorder.get();
    const QString connection = QStringLiteral("tsql-companion");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(hospital.file());
        ASSERT_TRUE(db.open());
    }
    Tdm_1 dm;
    dm.setDatabase(std::make_unique<Database>(connection, std::move(recorder)));
    CompanionRow row(dm, *dm.qry_OB, StampColumns::byId());
    row.load(AdmissionId(5));
    dm.qry_OB->setValue(QStringLiteral("LMP"), QStringLiteral("03/01/2024"));
    row.store(AdmissionId(5), 1);
    const QStringList& statements = recorded->statements();
    EXPECT_EQ(countContaining(statements, {QStringLiteral("SELECT ID FROM HIS_PHICOB"),
                                           QStringLiteral(" WHERE HOSPRECID = ?")}),
              1);
    EXPECT_EQ(countContaining(statements, {QStringLiteral("INSERT INTO HIS_PHICOB")}), 1);
    EXPECT_EQ(test::tsqlFaults(statements), QStringList(statements.size(), QString()));
}

// The manual medicines' count holds its lock on SQL Server until the insert
// commits.
TEST(TsqlStatements, TheManualMedicineCountLocksOnSqlServer) {
    const auto server = Dialect::sqlServer();
    const QString count = manualCountQuery(*server);
    EXPECT_TRUE(count.contains("LIB_MEDICINE WITH (UPDLOCK, HOLDLOCK) WHERE")) << count.toStdString();
    EXPECT_EQ(test::tsqlFaults({count, manualMedicineInsert()}), (QStringList{QString(), QString()}));
}

// The checker itself: broken statements and SQLite's forms are refused, their
// look-alikes inside texts and names are not.
TEST(TsqlStatements, CheckerRefusesWhatSqlServerWouldNotRun) {
    struct Case {
        const char* statement;
        const char* fault; // the start of the fault, or "" when accepted
    };
    const Case cases[] = {
        {"SELECT ID FROM HIS_HOSPITALRECORD\nWHERE (ID = ?\n;", "not T-SQL"},
        {"INSERT INTO HIS_ICDRECORD (CODE, ICDID VALUES (?, ?)", "not T-SQL"},
        {"SELECT ID FROM HIS_ICDCODE WHERE CODE = 'A00", "not T-SQL"},
        {"SELECT ID FROM HIS_HOSPITALRECORD ORDER BY ID LIMIT 1", "SQLite's LIMIT"},
        {"SELECT LASTNAME || ', ' || FIRSTNAME FROM HIS_HOSPITALRECORD", "SQLite's ||"},
        {"SELECT datetime('now') AS NOW FROM SYS_COMPANYLIST", "SQLite's datetime("},
        {"SELECT julianday(DATETIMEDISCHARGED) FROM HIS_HOSPITALRECORD", "SQLite's julianday("},
        {"INSERT INTO HIS_ICDRECORD (CODE) VALUES (?); SELECT last_insert_rowid()",
         "SQLite's last_insert_rowid("},
        {"SELECT strftime('%Y', 'now') FROM SYS_COMPANYLIST", "SQLite's strftime("},
        {"SET NOCOUNT ON; INSERT INTO HIS_ICDRECORD (CODE) VALUES (?); "
         "SELECT CAST(SCOPE_IDENTITY() AS BIGINT) AS ID",
         "turns NOCOUNT on"},
        {"SELECT DATETIMEADMITTED FROM HIS_HOSPITALRECORD WHERE LASTNAME = 'datetime(x) || LIMIT'",
         ""},
        {"SELECT TOP 1 ID FROM HIS_HOSPITALRECORD ORDER BY ID DESC", ""},
    };
    QStringList statements;
    for (const Case& c : cases)
        statements << QString::fromUtf8(c.statement);
    statements << Dialect::sqlServer()->insertReturningId(
        QStringLiteral("INSERT INTO HIS_ICDRECORD (CODE) VALUES (?)"));

    const QStringList faults = test::tsqlFaults(statements);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString expected = QString::fromUtf8(cases[i].fault);
        if (expected.isEmpty())
            EXPECT_EQ(faults.at(i).toStdString(), "") << cases[i].statement;
        else
            EXPECT_TRUE(faults.at(i).startsWith(expected))
                << cases[i].statement << "\n  gave: " << faults.at(i).toStdString();
    }
    EXPECT_EQ(faults.last().toStdString(), "") << "the identity read-back";
}

} // namespace
} // namespace kiv
