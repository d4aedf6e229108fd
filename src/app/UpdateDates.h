#pragma once

#include <QDateTime>
#include <QLocale>
#include <optional>

namespace kiv {

// The version server's date text, read in the workstation's regional date
// and time format (with or without seconds, or a date alone), or in ISO 8601.
std::optional<QDateTime> readServerDate(const QString& answer, const QLocale& regional);

// "11/14/2020 01:07 PM", as the balloon writes the new build's date.
QString balloonDate(const QDateTime& moment);
// "November 14, 2020 01:07 PM", as the change-log window writes it.
QString changeLogDate(const QDateTime& moment);

} // namespace kiv
