#include "data/Dialect.h"

#include <QDateTime>
#include <QRegularExpression>

namespace kiv {

QVariant Dialect::fromServer(const QVariant& value) const
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString& s = *static_cast<const QString*>(value.constData());
    qsizetype end = s.size();
    while (end > 0 && s.at(end - 1) == QLatin1Char(' '))
        --end;
    return convertText(end == s.size() ? value : QVariant(s.left(end)));
}

QString Dialect::containsPattern(const QString& text) const
{
    return QLatin1Char('%') + escapeLike(text) + QLatin1Char('%');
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

protected:
    QVariant convertText(const QVariant& value) const override
    {
        const QString& s = *static_cast<const QString*>(value.constData());
        if (!looksLikeDateTime(s))
            return value;
        QDateTime dt = fromStoredFormat(s);
        if (!dt.isValid())
            dt = QDateTime::fromString(s, sqliteDateTimeFormat);
        if (!dt.isValid())
            dt = QDateTime::fromString(s, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return dt.isValid() ? QVariant(dt) : value;
    }

public:
    QString insertReturningId(const QString& insert) const override { return insert; }
    QString lastIdQuery() const override { return QStringLiteral("SELECT last_insert_rowid()"); }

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

private:
    // sqliteDateTimeFormat read by hand: QDateTime::fromString with a format
    // costs ten times as much, and lists read hundreds of thousands of dates.
    static QDateTime fromStoredFormat(const QString& s)
    {
        static const QLatin1String shape("0000-00-00 00:00:00.000");
        if (s.size() != shape.size())
            return {};
        for (qsizetype i = 0; i < s.size(); ++i) {
            const bool digit = s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
            if (shape.at(i) == QLatin1Char('0') ? !digit : s.at(i) != shape.at(i))
                return {};
        }
        auto number = [&s](int from, int digits) {
            return QStringView(s).mid(from, digits).toInt();
        };
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        if (!date.isValid() || !time.isValid())
            return {};
        return QDateTime(date, time);
    }

    static bool looksLikeDateTime(const QString& s)
    {
        // "yyyy-MM-dd hh:mm:ss" at least; a quick test before the parse.
        return s.size() >= 19 && s.size() <= 26 && s.at(4) == QLatin1Char('-') &&
               s.at(7) == QLatin1Char('-') && s.at(13) == QLatin1Char(':') && s.at(0).isDigit();
    }
};

} // namespace

std::unique_ptr<Dialect> Dialect::sqlServer() { return std::make_unique<SqlServerDialect>(); }
std::unique_ptr<Dialect> Dialect::sqlite() { return std::make_unique<SqliteDialect>(); }

} // namespace kiv
