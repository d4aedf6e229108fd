/*
 * Holds the build label, product title and update date as constants, and joins them into captions:
 * the login caption is title and label, and the main caption puts the hospital name first and "
 * Build " before the label.
 */
#pragma once

#include <QDateTime>
#include <QString>

namespace kiv::version {

inline const QString buildLabel = QStringLiteral("1214202010240");
inline const QString productTitle = QStringLiteral("Kivenna CF4 Template V1.02");
// Compared with the date the version server announces.
inline const QDateTime dateUpdated{QDate(2020, 11, 13), QTime(13, 7, 0)};

inline QString loginCaption() { return productTitle + QLatin1Char(' ') + buildLabel; }
inline QString mainCaption(const QString& hospitalName)
{
    return hospitalName + QLatin1Char(' ') + productTitle + QStringLiteral(" Build ") + buildLabel;
}

} // namespace kiv::version
