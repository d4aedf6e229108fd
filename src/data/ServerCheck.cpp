/*
 * Checks a configured database against the schema descriptions and writes the outcome as report
 * lines. run() resets the member report and probes every table with zero-row selects, comparing
 * the field types the driver reports with the expected ones through fits(). It then tries insert,
 * update and read-back on a session temporary table, and a no-op update of HIS_PHICCF4 inside a
 * transaction. Each step appends an OK or a problem line; problem lines are also kept apart, so
 * passed() tells the outcome. checkConfigured() reads the config and connects first, and reports a
 * failure of either instead of running the checks.
 */
#include "data/ServerCheck.h"

#include "data/Config.h"
#include "data/Database.h"
#include "data/DatabaseError.h"

#include <QSqlField>
#include <QSqlRecord>

namespace kiv {

namespace {

const QString connectionName = QStringLiteral("check-server");

// The client's text on one report line.
QString oneLine(const QString& text) {
    // simplified() collapses newlines and runs of blanks, so a multi-line driver message stays on
    // one report line.
    return text.simplified();
}

QString reportLine(const QString& kind, const QString& text) {
    // A field width of -8 left-aligns the kind in eight characters, e.g. "OK" becomes "OK      ",
    // so every text starts in the same column.
    return QStringLiteral("%1 %2").arg(kind, -8).arg(text);
}

QString describe(schema::Type type) {
    using schema::Type;
    switch (type) {
    case Type::BigInt:
    case Type::Int:
        return QStringLiteral("a whole number");
    case Type::Float:
    case Type::Real:
    case Type::Decimal:
        return QStringLiteral("a number");
    case Type::Char:
    case Type::VarChar:
    case Type::Text:
        return QStringLiteral("text");
    case Type::DateTime:
        return QStringLiteral("a date-time");
    case Type::Time:
        return QStringLiteral("a time");
    case Type::Binary:
        return QStringLiteral("binary data");
    }
    return {};
}

// Bool counts as a whole number, so a driver that reports a bit or tiny column as bool still fits
// an integer column.
bool isWholeNumber(int id) {
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QString describe(QMetaType reported) {
    const int id = reported.id();
    if (isWholeNumber(id))
        return QStringLiteral("a whole number");
    switch (id) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QStringLiteral("a number");
    case QMetaType::QString:
        return QStringLiteral("text");
    case QMetaType::QDateTime:
        return QStringLiteral("a date-time");
    case QMetaType::QDate:
        return QStringLiteral("a date");
    case QMetaType::QTime:
        return QStringLiteral("a time");
    case QMetaType::QByteArray:
        return QStringLiteral("binary data");
    default:
        // Unknown types fall back to Qt's own type name, so the report still says what was seen.
        return QString::fromLatin1(reported.name());
    }
}

// Whether the program can work with a column the driver reports as `reported`.
// Lenient where drivers map types loosely: char, varchar and text are all text,
// a whole number does where a number is expected.
bool fits(schema::Type expected, QMetaType reported, bool sqlite) {
    using schema::Type;
    const int id = reported.id();
    const bool text = id == QMetaType::QString;
    // Qt's SQLite driver names a column's type only for INT, INTEGER, the
    // floating types and BLOB and calls every other one text; dates are ISO
    // text there anyway.
    if (sqlite && text &&
        (expected == Type::BigInt || expected == Type::Decimal || expected == Type::DateTime ||
         expected == Type::Time))
        return true;
    switch (expected) {
    case Type::BigInt:
    case Type::Int:
        return isWholeNumber(id);
    case Type::Float:
    case Type::Real:
    case Type::Decimal:
        return isWholeNumber(id) || id == QMetaType::Double || id == QMetaType::Float;
    case Type::Char:
    case Type::VarChar:
    case Type::Text:
        return text;
    case Type::DateTime:
        // A driver reporting only a date is accepted for a date-time column.
        return id == QMetaType::QDateTime || id == QMetaType::QDate;
    // SQL Server's time reaches Qt through FreeTDS as text or as a type Qt does
    // not know, which it hands over as bytes.
    case Type::Time:
        return id == QMetaType::QTime || text || id == QMetaType::QByteArray;
    case Type::Binary:
        return id == QMetaType::QByteArray;
    }
    return false;
}

} // namespace

// Only this line goes to lines; problem() also copies its line into problems.
void ServerCheck::Report::ok(const QString& text) {
    lines << reportLine(QStringLiteral("OK"), text);
}

void ServerCheck::Report::problem(const char* kind, const QString& text) {
    lines << reportLine(QString::fromLatin1(kind), text);
    // lines.last() is the line just added, so problems holds the same text as the full report.
    problems << lines.last();
}

ServerCheck::Report ServerCheck::run() {
    // Cleared first, so running the same ServerCheck twice does not pile up lines from the earlier
    // run.
    report_ = {};
    for (const schema::Table& table : schema::hospitalTables())
        checkTable(table);
    // The write checks run after the table checks even when tables are missing; each catches its
    // own errors.
    checkWriteRoundTrip();
    checkHospitalWritable();
    // The summary line is appended after passed() is evaluated and never goes to problems.
    report_.lines << (report_.passed()
                          ? QStringLiteral("All checks passed.")
                          : QStringLiteral("%1 problem(s) found.").arg(report_.problems.size()));
    return report_;
}

// The columns by name and nothing else: no row is read.
QSqlRecord ServerCheck::zeroRows(const QString& table, const QStringList& columns) {
    // WHERE 1 = 0 yields the column metadata with no row read; a failure reaches the callers as
    // DatabaseError.
    return db_
        .exec(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0")
                  .arg(columns.join(QStringLiteral(", ")), table))
        .record();
}

void ServerCheck::checkTable(const schema::Table& table) {
    QStringList names;
    for (const schema::Column& column : table.columns)
        names << column.name;
    // Problems are counted before and after, so the OK line below appears only when this table
    // added none.
    const qsizetype problemsBefore = report_.problems.size();
    QSqlRecord record;
    try {
        record = zeroRows(table.name, names);
    } catch (const DatabaseError& all) {
        // Find out whether the table is missing or which of its columns are.
        try {
            // SELECT * tells a missing table apart from missing columns; if even it fails, the
            // table is reported and its type checks are skipped.
            zeroRows(table.name, {QStringLiteral("*")});
        } catch (const DatabaseError& error) {
            report_.problem("MISSING",
                            QStringLiteral("table %1: %2").arg(table.name, oneLine(error.text())));
            return;
        }
        for (const QString& name : names) {
            try {
                // Each column is probed alone; the fields that answer are gathered into record, so
                // the type check below still covers them.
                record.append(zeroRows(table.name, {name}).field(0));
            } catch (const DatabaseError&) {
                report_.problem("MISSING", table.name + QLatin1Char('.') + name);
            }
        }
        // When every column answered alone but the full select failed, the original error is
        // reported so the table does not pass.
        if (report_.problems.size() == problemsBefore)
            report_.problem("FAILED",
                            QStringLiteral("%1: %2").arg(table.name, oneLine(all.text())));
    }
    const bool sqlite = db_.dialect().isSqlite();
    for (const schema::Column& column : table.columns) {
        const int at = record.indexOf(column.name);
        // Columns absent from record were already reported as missing.
        if (at < 0)
            continue;
        const QMetaType reported = record.field(at).metaType();
        if (!fits(column.type, reported, sqlite))
            report_.problem("TYPE", QStringLiteral("%1.%2: %3 on the server, KIV expects %4")
                                        .arg(table.name, column.name, describe(reported),
                                             describe(column.type)));
    }
    if (report_.problems.size() == problemsBefore)
        report_.ok(QStringLiteral("%1: %2 columns").arg(table.name).arg(names.size()));
}

// The write path the editor uses (insert with identity read-back, update by ID
// counting the rows affected), tried where it harms nothing: a temporary table
// of this session, gone when the connection closes.
void ServerCheck::checkWriteRoundTrip() {
    const bool sqlite = db_.dialect().isSqlite();
    // The # prefix makes a SQL Server temporary table that belongs to this session.
    const QString table = sqlite ? QStringLiteral("kivcheck") : QStringLiteral("#kivcheck");
    const auto noCount = [this] {
        // Bit 512 of @@OPTIONS is SQL Server's NOCOUNT setting; it is read before and after the
        // insert to compare.
        return db_.scalar(QStringLiteral("SELECT @@OPTIONS & 512")).toInt() != 0;
    };
    // step names the stage in progress, so a DatabaseError from any of them is reported as where
    // it happened.
    QString step = QStringLiteral("creating it");
    try {
        // Run directly, not prepared: SQL Server drops a temporary table
        // created inside a prepared statement when that statement ends.
        QSqlQuery create(db_.sql());
        const bool created = create.exec(
            sqlite ? QStringLiteral("CREATE TEMP TABLE kivcheck (ID INTEGER PRIMARY KEY "
                                    "AUTOINCREMENT, NAME VARCHAR(30))")
                   : QStringLiteral(
                         "CREATE TABLE #kivcheck (ID BIGINT IDENTITY(1,1) NOT NULL PRIMARY KEY, "
                         "NAME VARCHAR(30) NULL)"));
        if (!created)
            throw DatabaseError(create.lastError());
        report_.ok(QStringLiteral("%1: created, gone when this connection closes").arg(table));

        step = QStringLiteral("inserting a row");
        // Read only on a server; for SQLite it stays false and no NOCOUNT check follows.
        const bool noCountBefore = !sqlite && noCount();
        const qint64 id = db_.insert(QStringLiteral("INSERT INTO %1 (NAME) VALUES (?)").arg(table),
                                     {QStringLiteral("INSERTED")});
        // A zero or negative ID means the identity was not read back, which counts as a failure of
        // this stage.
        if (id <= 0)
            throw DatabaseError(QStringLiteral("the new row's ID read back as %1").arg(id));
        report_.ok(QStringLiteral("%1: row inserted, its ID %2 read back").arg(table).arg(id));
        if (!sqlite) {
            const bool noCountAfter = noCount();
            if (noCountAfter != noCountBefore)
                report_.problem(
                    "FAILED",
                    QStringLiteral("%1: the insert changed NOCOUNT for the session").arg(table));
            else
                report_.ok(
                    QStringLiteral("%1: the insert left NOCOUNT as it was (%2)")
                        .arg(table, noCountAfter ? QStringLiteral("on") : QStringLiteral("off")));
        }

        step = QStringLiteral("updating the row");
        const QString update = QStringLiteral("UPDATE %1 SET NAME = ? WHERE ID = ?").arg(table);
        const int changed = db_.exec(update, {QStringLiteral("UPDATED"), id}).numRowsAffected();
        // The table holds one row, so id + 1000 matches none and must report 0; both counts are
        // needed to tell a real count from a constant.
        const int absent =
            db_.exec(update, {QStringLiteral("UPDATED"), id + 1000}).numRowsAffected();
        if (changed == 1 && absent == 0)
            report_.ok(
                QStringLiteral("%1: row updated, 1 row affected; 0 for a row that is not there")
                    .arg(table));
        else
            report_.problem(
                "FAILED",
                QStringLiteral("%1: the updates reported %2 and %3 rows affected instead of "
                               "1 and 0, so KIV could not notice a row changed by another "
                               "workstation (is NOCOUNT on?)")
                    .arg(table)
                    .arg(changed)
                    .arg(absent));

        step = QStringLiteral("reading the row back");
        QSqlQuery read =
            db_.exec(QStringLiteral("SELECT NAME FROM %1 WHERE ID = ?").arg(table), {id});
        // trimmed() drops padding; an empty result set leaves name empty, which is reported as a
        // mismatch.
        const QString name = read.next() ? read.value(0).toString().trimmed() : QString();
        if (name == QLatin1String("UPDATED"))
            report_.ok(QStringLiteral("%1: row read back as updated").arg(table));
        else
            report_.problem("FAILED",
                            QStringLiteral("%1: the row read back as \"%2\" instead of \"UPDATED\"")
                                .arg(table, name));
    } catch (const DatabaseError& error) {
        // One failure ends the round trip; the remaining stages are not tried.
        report_.problem("FAILED",
                        QStringLiteral("%1, %2: %3").arg(table, step, oneLine(error.text())));
    }
}

// The temporary table lives apart from the hospital's own tables, which a
// read-only file or a login without the right may still refuse: an update
// of no row of the summaries, rolled back, asks for the right to write.
void ServerCheck::checkHospitalWritable() {
    const QString table = QStringLiteral("HIS_PHICCF4");
    try {
        Transaction transaction(db_);
        // WHERE 1 = 0 touches no row, yet the server still checks the right to write; the
        // transaction is never committed here.
        db_.exec(QStringLiteral("UPDATE %1 SET CF4POSTED = CF4POSTED WHERE 1 = 0").arg(table));
        report_.ok(QStringLiteral("%1: may be written (an update of no row, undone)").arg(table));
    } catch (const DatabaseError& error) {
        report_.problem("FAILED", QStringLiteral("%1: cannot be written: %2")
                                      .arg(table, oneLine(error.text())));
    }
}

ServerCheck::Report ServerCheck::checkConfigured(const QString& configPath) {
    // A local report, not report_: the configuration and connection lines come before those of the
    // run.
    Report report;
    Config config;
    // A file that cannot be read ends the check with one FAILED line and no connection attempt.
    if (!Config::readFile(configPath, config)) {
        report.problem("FAILED",
                       QStringLiteral("Config.txt not found. Please create a config textfile."));
        return report;
    }
    const bool sqlite = config.serverKind() == Config::ServerKind::Sqlite;
    report.lines << (sqlite ? QStringLiteral("SQLite file: %1").arg(config.db)
                            : QStringLiteral("Server: %1, database: %2, login: %3")
                                  .arg(config.server, config.db, config.loginUser()));
    std::unique_ptr<Database> db;
    try {
        db = Database::open(config, connectionName);
    } catch (const DatabaseError& error) {
        report.problem("FAILED", QStringLiteral("connecting: ") + oneLine(error.text()));
        return report;
    }
    report.ok(QStringLiteral("connected"));
    // A new ServerCheck on the opened database; its lines and problems follow the connection
    // lines, in order.
    const Report checked = ServerCheck(*db).run();
    report.lines += checked.lines;
    report.problems += checked.problems;
    return report;
}

} // namespace kiv
