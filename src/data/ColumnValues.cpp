/*
 * Converts a stored column value to the type its column declares: date-times and times held as
 * text are parsed, a date is widened to the start of its day, and other values pass through
 * unchanged. readAs dispatches to asDateTime or asTime. Both end in dateTimeFromText, which tries
 * the hand-parsed stored format first and Qt's slower parsers after it. Text that no format
 * accepts comes back as the original string.
 */
#include "data/ColumnValues.h"

#include <QDateTime>

namespace kiv {

namespace {

// "yyyy-MM-dd HH:mm:ss.zzz", the one format the SQLite hospital keeps, read
// by hand: QDateTime::fromString with a format costs ten times as much, and
// lists read hundreds of thousands of dates.
QDateTime fromStoredFormat(const QString& s)
{
    // Each '0' must be a digit and every other character must match exactly; a value without
    // milliseconds fails the length test and goes on to the later parsers.
    static const QLatin1String shape("0000-00-00 00:00:00.000");
    if (s.size() != shape.size())
        return {};
    for (qsizetype i = 0; i < s.size(); ++i) {
        const bool digit = s.at(i) >= QLatin1Char('0') && s.at(i) <= QLatin1Char('9');
        if (shape.at(i) == QLatin1Char('0') ? !digit : s.at(i) != shape.at(i))
            return {};
    }
    auto number = [&s](int from, int digits) { return QStringView(s).mid(from, digits).toInt(); };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    // Places that are all digits can still name no date, such as month 13; such a string then goes
    // to the slower parsers.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QDateTime dateTimeFromText(const QString& s)
{
    QDateTime dt = fromStoredFormat(s);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The last fallback takes a bare date as the start of that day.
    if (!dt.isValid())
        dt = QDate::fromString(s, Qt::ISODate).startOfDay();
    return dt;
}

QVariant asDateTime(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return v;
    case QMetaType::QDate:
        return v.toDate().startOfDay();
    case QMetaType::QString: {
        const QDateTime dt = dateTimeFromText(*static_cast<const QString*>(v.constData()));
        // Text that cannot be parsed stays the stored string rather than becoming an invalid
        // date-time.
        return dt.isValid() ? QVariant(dt) : v;
    }
    default:
        return v;
    }
}

QVariant asTime(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QTime:
        return v;
    case QMetaType::QDateTime:
        return v.toDateTime().time();
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(v.constData());
        // A bare time is tried first; a full date-time string gives its time part.
        QTime t = QTime::fromString(s, Qt::ISODateWithMs);
        if (!t.isValid())
            t = dateTimeFromText(s).time();
        return t.isValid() ? QVariant(t) : v;
    }
    default:
        return v;
    }
}

} // namespace

QVariant readAs(schema::Type type, const QVariant& stored)
{
    // A null is returned as it is, keeping its own type.
    if (stored.isNull())
        return stored;
    if (type == schema::Type::DateTime)
        return asDateTime(stored);
    if (type == schema::Type::Time)
        return asTime(stored);
    return stored;
}

// Character types break out of the switch and get a string null.
QVariant typedNull(schema::Type type)
{
    switch (type) {
    case schema::Type::BigInt:
        return QVariant(QMetaType::fromType<qlonglong>());
    case schema::Type::Int:
        return QVariant(QMetaType::fromType<int>());
    case schema::Type::Float:
    case schema::Type::Real:
    case schema::Type::Decimal:
        return QVariant(QMetaType::fromType<double>());
    case schema::Type::DateTime:
        return QVariant(QMetaType::fromType<QDateTime>());
    case schema::Type::Time:
        return QVariant(QMetaType::fromType<QTime>());
    case schema::Type::Binary:
        return QVariant(QMetaType::fromType<QByteArray>());
    case schema::Type::Char:
    case schema::Type::VarChar:
    case schema::Type::Text:
        break;
    }
    return QVariant(QMetaType::fromType<QString>());
}

} // namespace kiv
