/*
 * Formats dates, times, addresses, numbers and code letters as fixed texts, using no locale of the
 * workstation. The dates and times are built from their parts, the addresses by joining parts, and
 * the numbers through a fixed English (United States) locale.
 */
#include "data/FieldRules.h"

#include <QLocale>
#include <cstdio>
#include <QStringList>

namespace kiv::rules {

// Written by hand: lists format a date for every row, and a format string
// would be parsed again each time.
QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    char text[16];
    // Month first, zero-padded: the 5th of March of 2024 prints "03/05/2024".
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month(), date.day(), date.year());
    return QString::fromLatin1(text);
}

QString timeText(const QTime& time)
{
    if (!time.isValid())
        return {};
    // Midnight hour 0 shows as 12 AM and noon as 12 PM; 13:05 gives "01:05 PM".
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString momentText(const QDateTime& moment)
{
    // An invalid date or time leaves its side of the space empty.
    return dateText(moment.date()) + QLatin1Char(' ') + timeText(moment.time());
}

QString dispositionWord(const QVariant& dispositionId)
{
    static const QString words[] = {
        QStringLiteral("DISCHARGED"), QStringLiteral("TRANSFFERED"), QStringLiteral("HAMA"),
        QStringLiteral("ABSCONDED"),  QStringLiteral("UNIMPROVED"),  QStringLiteral("IMPROVED"),
        QStringLiteral("EXPIRED"),    QStringLiteral("WELL BABY"),   QStringLiteral("OTHERS")};
    bool ok = false;
    const int id = dispositionId.toInt(&ok);
    // Only ids 1 to 9 have a word, taken at index id - 1, so 3 gives "HAMA". Non-numeric values
    // and out-of-range ids give empty.
    if (!ok || id < 1 || id > 9)
        return {};
    return words[id - 1];
}

QString listAddress(const QString& street, const QString& barangay, const QString& city,
                    const QString& province, const QString& zip)
{
    const QLatin1String comma(", ");
    QString address;
    // The extra 8 is room for the four ", " separators.
    address.reserve(street.size() + barangay.size() + city.size() + province.size() + zip.size() + 8);
    address.append(street).append(comma).append(barangay).append(comma).append(city);
    address.append(comma).append(province).append(comma).append(zip);
    return address;
}

QString printAddress(const QString& street, const QString& barangay, const QString& city,
                     const QString& province)
{
    QString address;
    for (const QString* part : {&street, &barangay, &city}) {
        // Blankness is judged on the trimmed part, but the part is appended untrimmed.
        if (!part->trimmed().isEmpty())
            address += upperAscii(*part) + QStringLiteral(", ");
    }
    if (!province.trimmed().isEmpty())
        address += upperAscii(province);
    return address;
}

QString upperAscii(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        // Letters outside a to z, accented ones included, stay as they are.
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

QString shortestDecimal(double value)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints "0.3", and trailing zeros
    // are dropped.
    return QString::number(value, 'g', 15);
}

QString amountText(double value)
{
    QLocale english(QLocale::English, QLocale::UnitedStates);
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    // Grouping separators stay on: 1234.5 gives "1,234.50".
    return english.toString(value, 'f', 2);
}

QString countText(qint64 value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

QString stateLetter(SummaryState state)
{
    static const QString letters[] = {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("E")};
    // The letter is picked by the enum's position: Posted gives "Y", Draft "N", Empty "E".
    return letters[int(state)];
}

} // namespace kiv::rules
