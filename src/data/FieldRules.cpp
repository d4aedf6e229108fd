#include "data/FieldRules.h"

#include <QLocale>
#include <QStringList>

namespace kiv::rules {

QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString timeText(const QTime& time)
{
    if (!time.isValid())
        return {};
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString dispositionWord(const QVariant& dispositionId)
{
    static const char* const words[] = {"DISCHARGED", "TRANSFFERED", "HAMA",
                                        "ABSCONDED",  "UNIMPROVED",  "IMPROVED",
                                        "EXPIRED",    "WELL BABY",   "OTHERS"};
    bool ok = false;
    const int id = dispositionId.toInt(&ok);
    if (!ok || id < 1 || id > 9)
        return {};
    return QString::fromLatin1(words[id - 1]);
}

QString listAddress(const QString& street, const QString& barangay, const QString& city,
                    const QString& province, const QString& zip)
{
    return QStringList{street, barangay, city, province, zip}.join(QStringLiteral(", "));
}

QString printAddress(const QString& street, const QString& barangay, const QString& city,
                     const QString& province)
{
    QString address;
    for (const QString* part : {&street, &barangay, &city}) {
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
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return out;
}

QString shortestDecimal(double value)
{
    return QString::number(value, 'g', 15);
}

QString amountText(double value)
{
    QLocale english(QLocale::English, QLocale::UnitedStates);
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    return english.toString(value, 'f', 2);
}

QString countText(qint64 value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

QString stateLetter(SummaryState state)
{
    switch (state) {
    case SummaryState::Posted: return QStringLiteral("Y");
    case SummaryState::Draft: return QStringLiteral("N");
    case SummaryState::Empty: return QStringLiteral("E");
    }
    return {};
}

} // namespace kiv::rules
