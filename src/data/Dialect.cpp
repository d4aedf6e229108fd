#include "data/Dialect.h"

#include <QDateTime>
#include <QRegularExpression>

namespace kiv {

QString Dialect::containsPattern(const QString& text) const
{
    // No stored text holds a NUL, and SQLite would end the pattern there and
    // list every row: it is left out, on every server alike.
    QString searched = text;
    searched.remove(QChar::Null);
    return QLatin1Char('%') + escapeLike(searched) + QLatin1Char('%');
}

namespace {

class SqlServerDialect final : public Dialect {
public:
    bool isSqlite() const override { return false; }
    QString translate(const QString& sql) const override { return sql; }
    QVariant toServer(const QVariant& value) const override { return value; }
    // SCOPE_IDENTITY must run in the insert's own batch; OUTPUT INSERTED would
    // fail on the hospital tables that carry triggers. NOCOUNT is left alone:
    // turned on here it would stay on for the session and silence the row
    // counts that every later update checks. The insert's own count comes back
    // as a result without columns, which Database::insert passes over.
    QString insertReturningId(const QString& insert) const override
    {
        return QStringLiteral("%1; SELECT CAST(SCOPE_IDENTITY() AS BIGINT) AS ID").arg(insert);
    }
    QString lastIdQuery() const override { return {}; }
    QString lockedRead() const override { return QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)"); }
    QString beginWriting() const override { return {}; }
    QString firstRows(const QString& select, int rows) const override
    {
        static const QRegularExpression head(QStringLiteral("^(\\s*SELECT\\s+(?:DISTINCT\\s+)?)"),
                                             QRegularExpression::CaseInsensitiveOption);
        QString out = select;
        return out.replace(head, QStringLiteral("\\1TOP (%1) ").arg(rows));
    }
    QString unindexed(const QString& column) const override { return column; }
    QString declaredWidthQuery() const override
    {
        return QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                              "WHERE TABLE_NAME = ? AND COLUMN_NAME = ?");
    }

protected:
    QString escapeLike(const QString& text) const override
    {
        QString out;
        for (QChar c : text) {
            if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_') ||
                c == QLatin1Char('['))
                out += QLatin1Char('!');
            out += c;
        }
        return out;
    }
};

// Date-times live in SQLite as ISO text in this one format, so that ranges
// and ordering compare correctly as text.
const QString sqliteDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

class SqliteDialect final : public Dialect {
public:
    bool isSqlite() const override { return true; }

    // SQLite's CURRENT_TIMESTAMP is UTC; the hospital works in local time.
    QString translate(const QString& sql) const override
    {
        static const QRegularExpression currentTimestamp(QStringLiteral("\\bCURRENT_TIMESTAMP\\b"),
                                                         QRegularExpression::CaseInsensitiveOption);
        QString out = sql;
        out.replace(currentTimestamp,
                    QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')"));
        return out;
    }

    QVariant toServer(const QVariant& value) const override
    {
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(sqliteDateTimeFormat);
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().startOfDay().toString(sqliteDateTimeFormat);
        return value;
    }

public:
    QString insertReturningId(const QString& insert) const override { return insert; }
    QString lastIdQuery() const override { return QStringLiteral("SELECT last_insert_rowid()"); }
    // SQLite locks the whole file: an immediate transaction takes the write
    // lock before its first read, and a second writer waits for the commit.
    QString lockedRead() const override { return {}; }
    QString beginWriting() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString firstRows(const QString& select, int rows) const override
    {
        QString out = select.trimmed();
        if (out.endsWith(QLatin1Char(';')))
            out.chop(1);
        return out + QStringLiteral(" LIMIT %1").arg(rows);
    }
    // A unary plus keeps SQLite's planner off the column's index.
    QString unindexed(const QString& column) const override { return QLatin1Char('+') + column; }
    // The declared type keeps the server's spelling, VARCHAR(n): the number
    // after its parenthesis, which CAST reads up to the closing one.
    QString declaredWidthQuery() const override
    {
        return QStringLiteral("SELECT CAST(substr(type, instr(type, '(') + 1) AS INTEGER) "
                              "FROM pragma_table_info(?) WHERE name = ? AND instr(type, '(') > 0");
    }

protected:
    QString escapeLike(const QString& text) const override
    {
        QString out;
        for (QChar c : text) {
            if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
                out += QLatin1Char('!');
            out += c;
        }
        return out;
    }
};

} // namespace

std::unique_ptr<Dialect> Dialect::sqlServer() { return std::make_unique<SqlServerDialect>(); }
std::unique_ptr<Dialect> Dialect::sqlite() { return std::make_unique<SqliteDialect>(); }

} // namespace kiv
