#include "data/Schema.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace kiv::schema;

namespace {

struct ExpectedColumn {
    const char* table;
    const char* column;
    // Compared with an upper-cased declared type, so entries must be written in upper case.
    const char* sqliteType; // as SQLite reports the declared type
};

// Columns that the queries, editors and printouts rely on, with the hospital
// system's misspellings and the link columns' differing types.
const ExpectedColumn kExpectedColumns[] = {
    {"HIS_HOSPITALRECORD", "ADMITINGDIAGNOSIS", "CHAR(255)"},
    {"HIS_HOSPITALRECORD", "LASTNAME", "CHAR(30)"},
    {"HIS_HOSPITALRECORD", "NURSE", "VARCHAR(200)"},
    {"HIS_HOSPITALRECORD", "CF4POSTEDDATETIME", "DATETIME"},
    {"HIS_PHICCASELIST", "ICDCODE", "CHAR(30)"},
    {"HIS_ROOMRECORD", "ROOMLISTID", "INT"},
    {"USERADMIN", "UNPOSTKIV", "CHAR(1)"},
    {"USERADMIN", "LOGINPASSWORD", "CHAR(10)"},
    {"USERADMINDETAIL", "ID", "INTEGER"},
    {"HIS_PFRECORD", "JOBTITLEID", "INT"},
    {"SYS_COMPANYLIST", "PHICACCREDITATIONNO", "VARCHAR(50)"},
    {"SYS_COMPANYLIST", "PHIC_REPRESENTATIVE", "CHAR(60)"},
    {"HIS_SALESDETAIL", "SOAID", "INT"},
    {"HIS_SALESRETURNDETAIL", "AMOUNT", "FLOAT"},
    {"INV_DESCRIPTION", "PRICE1", "FLOAT"},
    {"INV_ROUTE", "CANCELLEDDATETIME", "DATETIME"},
    {"LIB_MEDICINE", "GENERICNAME", "VARCHAR(500)"},
    {"LIB_UNIT", "UNITCODE", "INT"},
    {"HIS_PHICCF4", "ID", "INTEGER"},
    {"HIS_PHICCF4", "HOSPITALRECORDID", "FLOAT"},
    {"HIS_PHICCF4", "DIALOTIC", "VARCHAR(10)"},
    {"HIS_PHICCF4", "PMH_OTHERLUND", "CHAR(1)"},
    {"HIS_PHICCF4", "PERTINENT_OTHERS_STATE", "VARCHAR(100)"},
    {"HIS_PHICCF4", "SWEATS", "CHAR(1)"},
    {"HIS_PHICCF4", "OBGYN_LMP", "VARCHAR(100)"},
    {"HIS_PHICCF4", "HEENOTH", "TEXT"},
    {"HIS_PHICCF4", "CHESOTHERS", "TEXT"},
    {"HIS_PHICCF4", "ABDLYMPANITIC", "CHAR(1)"},
    {"HIS_PHICCF4", "SKINSWELLING", "CHAR(1)"},
    {"HIS_PHICCF4", "NEUROPOORCOORDINATION", "CHAR(1)"},
    {"HIS_PHICCF4", "WB", "CHAR(1)"},
    {"HIS_PHICCF4", "RECORDHOLDERIP", "VARCHAR(25)"},
    {"HIS_PHICCF4", "UNPOSTREMARKS", "VARCHAR(500)"},
    {"HIS_DOCTORSORDER", "HOSPITALRECNO", "FLOAT"},
    {"HIS_DOCTORSORDER", "UPDATEDATETIME", "DATETIME"},
    {"HIS_DOCTORSORDER", "CANCELLED", "VARCHAR(1)"},
    {"HIS_DOCTORSORDER", "DOCTORSORDER", "VARCHAR(2000)"},
    {"HIS_PHICDRUGS", "DOSSAGE", "VARCHAR(30)"},
    {"HIS_PHICDRUGS", "COST", "DECIMAL(15,2)"},
    {"HIS_PHICCF3", "HOSPRECID", "BIGINT"},
    {"HIS_PHICCF3", "DELIVERYTIME", "TIME"},
    {"HIS_PHICCF3", "TEMP_12", "VARCHAR(1)"},
    {"HIS_PHICCF3", "DOV_2", "DATETIME"},
    {"HIS_PHICCF3", "MEDRISK_K", "CHAR(1)"},
    {"HIS_PHICCF3", "SCHEDOFFOLLOWUP_REMARKS", "VARCHAR(500)"},
    {"HIS_PHICOB", "EXTRMITIES", "VARCHAR(200)"},
    {"HIS_PHICOB", "YEAR5", "INT"},
    {"HIS_PHICOB", "CREATEDBYID", "INT"},
    {"HIS_PHICPCR", "HOSPRECID", "FLOAT"},
    {"HIS_PHICPCR", "PASTMEDHISTORY", "TEXT"},
    {"HIS_PHICDISCHARGESUMMARY", "UPDATEDBYID", "INT"},
    {"HIS_PHICMEDABSTRACT", "HOSPRECID", "INT"},
    {"HIS_REFFERALFORM", "RHCIRECIEVINGPHYSCIAN", "TEXT"},
    {"HIS_REFFERALFORM", "RHCCIADDRESS", "TEXT"},
    {"HIS_REFFERALFORM", "RFTIME", "TIME"},
    {"HIS_REFFERALLETTER", "REFFEREDTO", "TEXT"},
    {"HIS_REFFERALLETTER", "SEX", "VARCHAR(10)"},
    {"HIS_ICDRECORD", "HOSPITALRECORDID", "REAL"},
    {"HIS_ICDRECORD", "PRIMARY1", "CHAR(1)"},
};

// Declared types of a SQLite table by column name, upper case.
QHash<QString, QString> sqliteColumnTypes(const QSqlDatabase& db, const QString& table) {
    QHash<QString, QString> types;
    QSqlQuery pragma(db);
    pragma.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (pragma.next())
        types.insert(pragma.value(1).toString().toUpper(), pragma.value(2).toString().toUpper());
    return types;
}

// The CREATE TABLE statement of one table within the T-SQL script.
QString tsqlCreateStatement(const QString& script, const QString& table) {
    // The opening bracket is part of the header, so a table whose name only begins another table's
    // name is not matched.
    const QString head = QStringLiteral("CREATE TABLE [dbo].[%1] (").arg(table);
    const qsizetype start = script.indexOf(head);
    if (start < 0)
        return {};
    // The cut ends before the first ");" after the header, so only this table's declarations are
    // searched.
    return script.mid(start, script.indexOf(QStringLiteral(");"), start) - start);
}

// Char and VarChar carry the column's width, so width 30 gives CHAR(30); Text and Binary map to
// their MAX forms.
QString tsqlTypeText(const Column& c) {
    switch (c.type) {
    case Type::BigInt:
        return QStringLiteral("BIGINT");
    case Type::Int:
        return QStringLiteral("INT");
    case Type::Float:
        return QStringLiteral("FLOAT");
    case Type::Real:
        return QStringLiteral("REAL");
    case Type::Decimal:
        return QStringLiteral("DECIMAL(15,2)");
    case Type::Char:
        return QStringLiteral("CHAR(%1)").arg(c.width);
    case Type::VarChar:
        return QStringLiteral("VARCHAR(%1)").arg(c.width);
    case Type::Text:
        return QStringLiteral("VARCHAR(MAX)");
    case Type::DateTime:
        return QStringLiteral("DATETIME");
    case Type::Time:
        return QStringLiteral("TIME");
    case Type::Binary:
        return QStringLiteral("VARBINARY(MAX)");
    }
    // A type outside the switch gives an empty string, and a declaration built from it is not
    // found in the script.
    return {};
}

TEST(HospitalSchema, SqliteCreatesEveryTableWithTheColumnsTheProgramUses) {
    // A named connection lets the test remove exactly this one at the end.
    const QString connection = QStringLiteral("schema_test");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // An in-memory database starts empty on every run.
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();

        for (const QString& statement : sqliteStatements()) {
            QSqlQuery create(db);
            // Stops at the first statement that fails, printing SQLite's error together with the
            // statement text.
            ASSERT_TRUE(create.exec(statement)) << create.lastError().text().toStdString() << "\n"
                                                << statement.toStdString();
        }
        // The hash counts distinct upper-case names, so a missing column, or two columns differing
        // only in case, shows as a smaller count than the table list.
        for (const Table& t : hospitalTables())
            EXPECT_EQ(sqliteColumnTypes(db, t.name).size(), qsizetype(t.columns.size()))
                << t.name.toStdString();

        for (const ExpectedColumn& e : kExpectedColumns) {
            const auto types = sqliteColumnTypes(db, QString::fromLatin1(e.table));
            // A column that is absent yields an empty string from value, so the failure prints an
            // empty type next to table and column.
            EXPECT_EQ(types.value(QString::fromLatin1(e.column)).toStdString(), e.sqliteType)
                << e.table << "." << e.column;
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

TEST(HospitalSchema, TsqlScriptDeclaresEveryColumnInItsTable) {
    const QString script = tsqlScript();
    for (const Table& t : hospitalTables()) {
        const QString create = tsqlCreateStatement(script, t.name);
        // A table with no CREATE TABLE statement ends the test here, since its columns cannot be
        // searched.
        ASSERT_FALSE(create.isEmpty()) << t.name.toStdString();
        for (const Column& c : t.columns) {
            // The brackets stop [ID] from matching inside [HOSPRECID], and the trailing space
            // stops CHAR(3) from matching CHAR(30).
            const QString declaration = QStringLiteral("[%1] %2 ").arg(c.name, tsqlTypeText(c));
            EXPECT_TRUE(create.contains(declaration))
                << t.name.toStdString() << ": " << declaration.toStdString();
        }
    }
}

// Each case matches the full declaration, with nullability and key clauses; identity keys are
// BIGINT in HIS_PHICCF4 but INT in HIS_REFFERALFORM, and a Text column renders as VARCHAR(MAX).
TEST(HospitalSchema, TsqlRenderingsOfKeysLinksAndMisspellings) {
    const struct {
        const char* table;
        const char* declaration;
    } cases[] = {
        {"HIS_PHICCF4", "[HOSPITALRECORDID] FLOAT NULL"},
        {"HIS_PHICCF4", "[ID] BIGINT IDENTITY(1,1) NOT NULL PRIMARY KEY"},
        {"HIS_REFFERALFORM", "[ID] INT IDENTITY(1,1) NOT NULL PRIMARY KEY"},
        {"HIS_REFFERALLETTER", "[HOSPRECID] INT NULL"},
        {"HIS_ICDRECORD", "[HOSPITALRECORDID] REAL NULL"},
        {"HIS_HOSPITALRECORD", "[LASTNAME] CHAR(30) NULL"},
        {"HIS_PHICDRUGS", "[DOSSAGE] VARCHAR(30) NULL"},
        {"HIS_PHICDRUGS", "[COST] DECIMAL(15,2) NULL"},
        {"HIS_DOCTORSORDER", "[UPDATEDATETIME] DATETIME NULL"},
        {"HIS_PHICCF3", "[DELIVERYTIME] TIME NULL"},
        {"HIS_PHICCF4", "[CVSOTHERS] VARCHAR(MAX) NULL"},
    };
    const QString script = tsqlScript();
    for (const auto& c : cases) {
        EXPECT_TRUE(tsqlCreateStatement(script, QString::fromLatin1(c.table))
                        .contains(QString::fromLatin1(c.declaration)))
            << c.table << ": " << c.declaration;
    }
}

TEST(HospitalSchema, NamesAreUniqueAndEveryTableButTheLibraryHasAnIdentityKey) {
    QSet<QString> tableNames;
    for (const Table& t : hospitalTables()) {
        // Table names are compared exactly as listed.
        EXPECT_FALSE(tableNames.contains(t.name)) << "table twice: " << t.name.toStdString();
        tableNames.insert(t.name);

        QSet<QString> columnNames;
        int identities = 0;
        for (const Column& c : t.columns) {
            // Column names are compared upper-cased, so two spellings of one name in different
            // case count as a duplicate.
            EXPECT_FALSE(columnNames.contains(c.name.toUpper()))
                << t.name.toStdString() << " lists " << c.name.toStdString() << " twice";
            columnNames.insert(c.name.toUpper());
            identities += c.identity ? 1 : 0;
        }
        // KIV's own tables are keyed by the ID of the row they complete.
        const bool keyedByCodes =
            t.name.startsWith(QStringLiteral("LIB_")) || t.name.startsWith(QStringLiteral("KIV_"));
        // Tables prefixed LIB_ or KIV_ must have no identity column; every other table must have
        // exactly one.
        EXPECT_EQ(identities, keyedByCodes ? 0 : 1) << t.name.toStdString();
        if (!keyedByCodes) {
            // For tables with an identity key, the first listed column must be named ID.
            EXPECT_EQ(t.columns.front().name.toStdString(), "ID") << t.name.toStdString();
        }
    }
}

} // namespace
