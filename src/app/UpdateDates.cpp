#include "app/UpdateDates.h"

#include <QStringList>

namespace kiv {

namespace {

bool hasTwoDigitYear(const QString& format)
{
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

// The short time with seconds after the minutes, in the locale's separator.
QString withSeconds(const QString& timeFormat)
{
    const qsizetype minutes = timeFormat.indexOf(QLatin1String("mm"));
    if (minutes < 1)
        return {};
    const QChar separator = timeFormat.at(minutes - 1);
    return QString(timeFormat).insert(minutes + 2, separator + QStringLiteral("ss"));
}

// Regional short dates often write two-digit years; a server writes four as
// readily, so the four-digit form is tried first.
QStringList regionalFormats(const QLocale& regional)
{
    const QString date = regional.dateFormat(QLocale::ShortFormat);
    QStringList dates;
    if (hasTwoDigitYear(date))
        dates << QString(date).replace(QLatin1String("yy"), QLatin1String("yyyy"));
    dates << date;
    const QString time = regional.timeFormat(QLocale::ShortFormat);
    QStringList times{time, withSeconds(time)};
    times.removeAll(QString());

    QStringList formats;
    for (const QString& d : std::as_const(dates)) {
        for (const QString& t : std::as_const(times))
            formats << d + QLatin1Char(' ') + t;
        formats << d;
    }
    return formats;
}

} // namespace

std::optional<QDateTime> readServerDate(const QString& answer, const QLocale& regional)
{
    const QString text = answer.trimmed();
    for (const QString& format : regionalFormats(regional)) {
        QDateTime moment = regional.toDateTime(text, format);
        if (!moment.isValid())
            continue;
        // Qt reads two-digit years as 19xx; no build was made before 2000.
        if (hasTwoDigitYear(format))
            moment = moment.addYears(100);
        return moment;
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

// The notice's texts are English whatever the workstation's language.
QString balloonDate(const QDateTime& moment)
{
    return QLocale::c().toString(moment, QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

QString changeLogDate(const QDateTime& moment)
{
    return QLocale::c().toString(moment, QStringLiteral("MMMM dd, yyyy hh:mm AP"));
}

} // namespace kiv
