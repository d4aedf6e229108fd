/*
 * Turns the table descriptions from hospitalTables() into lookups and into two creation scripts:
 * SQLite statements for demo and test files, and a T-SQL script for a test server. Both renderings
 * walk the same tables in the same order, map each Column's Type through tsqlType (sqliteType
 * overrides a few types) and add the indexes that indexes() chooses, named by indexName. Name
 * lookups ignore case; the choice of indexed columns does not.
 */
#include "data/Schema.h"

namespace kiv::schema {

// Case-insensitive: the first column whose name matches wins, and nullptr comes back when none
// does.
const Column* Table::column(const QString& columnName) const
{
    for (const Column& c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Same rule for tables: the first case-insensitive match, otherwise nullptr.
const Table* findTable(const QString& name)
{
    for (const Table& t : hospitalTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QList<QStringList> indexes(const Table& table)
{
    // QStringList::contains is case-sensitive here, so only columns spelled exactly in these
    // capitals get an index.
    static const QStringList indexed{
        QStringLiteral("HOSPITALRECORDID"), QStringLiteral("HOSPRECID"),
        QStringLiteral("HOSPITALRECNO"),    QStringLiteral("HOSPID"),
        QStringLiteral("REFID"),            QStringLiteral("HEADERID"),
        QStringLiteral("DATETIMEADMITTED"), QStringLiteral("DATETIMEDISCHARGED")};
    QList<QStringList> out;
    for (const Column& c : table.columns) {
        // Identity columns are skipped even when listed; each other listed column becomes an index
        // of its own.
        if (c.identity || !indexed.contains(c.name))
            continue;
        QStringList columns{c.name};
        // Exact-case compare; for this table every index gains CF4POSTED second, e.g. HEADERID
        // becomes (HEADERID, CF4POSTED).
        if (table.name == QLatin1String("HIS_PHICCF4"))
            columns << QStringLiteral("CF4POSTED");
        out << columns;
    }
    return out;
}

namespace {

QString indexName(const Table& t, const QStringList& columns)
{
    // Only the first column names the index, e.g. IX_HIS_PHICCF4_HEADERID, so the table name keeps
    // names distinct across tables.
    return QStringLiteral("IX_%1_%2").arg(t.name, columns.first());
}

QString tsqlType(const Column& c)
{
    switch (c.type) {
    case Type::BigInt: return QStringLiteral("BIGINT");
    case Type::Int: return QStringLiteral("INT");
    case Type::Float: return QStringLiteral("FLOAT");
    case Type::Real: return QStringLiteral("REAL");
    // Decimal is always 15 digits with 2 after the point; only Char and VarChar take their width
    // from Column::width.
    case Type::Decimal: return QStringLiteral("DECIMAL(15,2)");
    case Type::Char: return QStringLiteral("CHAR(%1)").arg(c.width);
    case Type::VarChar: return QStringLiteral("VARCHAR(%1)").arg(c.width);
    case Type::Text: return QStringLiteral("VARCHAR(MAX)");
    case Type::DateTime: return QStringLiteral("DATETIME");
    case Type::Time: return QStringLiteral("TIME");
    case Type::Binary: return QStringLiteral("VARBINARY(MAX)");
    }
    // Reached only for a value outside the enum, giving an empty type name.
    return {};
}

// SQLite keeps the declared SQL Server type for the reader of the file; the
// affinity follows from it (INT -> integer, CHAR -> text, FLOAT -> real).
// Date-times are stored as ISO text, which compares correctly.
QString sqliteType(const Column& c)
{
    switch (c.type) {
    case Type::DateTime: return QStringLiteral("DATETIME");
    case Type::Time: return QStringLiteral("TIME");
    case Type::Text: return QStringLiteral("TEXT");
    case Type::Binary: return QStringLiteral("BLOB");
    case Type::Decimal: return QStringLiteral("DECIMAL(15,2)");
    default: return tsqlType(c);
    }
}

} // namespace

QStringList sqliteStatements()
{
    QStringList statements;
    for (const Table& t : hospitalTables()) {
        QStringList cols;
        for (const Column& c : t.columns) {
            // Only INTEGER PRIMARY KEY aliases the rowid, the SQLite identity.
            cols << (c.identity ? QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT").arg(c.name)
                                : QStringLiteral("%1 %2").arg(c.name, sqliteType(c)));
        }
        // No IF NOT EXISTS here, so running these statements on a file that already holds the
        // tables fails.
        statements << QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(t.name, cols.join(QStringLiteral(",\n  ")));
        for (const QStringList& columns : indexes(t))
            statements << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                              .arg(indexName(t, columns), t.name, columns.join(QStringLiteral(", ")));
    }
    return statements;
}

QString tsqlScript()
{
    QString script = QStringLiteral("-- Test hospital database for KIV. Never run against a live hospital.\n"
                                    "SET ANSI_NULLS ON;\nSET QUOTED_IDENTIFIER ON;\nGO\n\n");
    for (const Table& t : hospitalTables()) {
        QStringList cols;
        for (const Column& c : t.columns) {
            cols << (c.identity ? QStringLiteral("[%1] %2 IDENTITY(1,1) NOT NULL PRIMARY KEY")
                                      .arg(c.name, tsqlType(c))
                                : QStringLiteral("[%1] %2 NULL").arg(c.name, tsqlType(c)));
        }
        // The OBJECT_ID guard, and the sys.indexes guard below, let the script run again: existing
        // tables and indexes are left alone.
        script += QStringLiteral("IF OBJECT_ID(N'dbo.%1', N'U') IS NULL\nCREATE TABLE [dbo].[%1] (\n  %2\n);\nGO\n\n")
                      .arg(t.name, cols.join(QStringLiteral(",\n  ")));
        for (const QStringList& columns : indexes(t))
            script += QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'%1')\n"
                                     "CREATE INDEX [%1] ON [dbo].[%2] ([%3]);\nGO\n\n")
                          .arg(indexName(t, columns), t.name, columns.join(QStringLiteral("], [")));
    }
    return script;
}

} // namespace kiv::schema
