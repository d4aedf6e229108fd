#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kiv::rules {

// Texts the calculated fields are made of. Dates print as "mm/dd/yyyy" and
// times as "hh:nn AM/PM" on every workstation, whatever its locale.
QString dateText(const QDate& date);
QString timeText(const QTime& time);
// "03/15/2024 10:05 AM": a date and time as the program shows them.
QString momentText(const QDateTime& moment);

// The disposition word of the list for HIS_HOSPITALRECORD.DISPOSITIONID
// (spelled as the printed forms have always spelled them); empty when unknown.
QString dispositionWord(const QVariant& dispositionId);

// The list's address: every part joined with ", ", blank parts included.
QString listAddress(const QString& street, const QString& barangay, const QString& city,
                    const QString& province, const QString& zip);
// The printed address: upper case, blank parts skipped, no postal code.
QString printAddress(const QString& street, const QString& barangay, const QString& city,
                     const QString& province);

// Upper case of a to z only; every other character stays as it is.
QString upperAscii(const QString& text);
// The shortest decimal text of a quantity: 2, 2.5, 0.25.
QString shortestDecimal(double value);
// Thousands separators and exactly two decimals: 1,234.50.
QString amountText(double value);
// A whole number with thousands separators: 100,000.
QString countText(qint64 value);

// The summary state letter of a listed admission: "Y" posted, "N" draft,
// "E" no summary at all.
enum class SummaryState { Posted, Draft, Empty };
QString stateLetter(SummaryState state);

} // namespace kiv::rules
