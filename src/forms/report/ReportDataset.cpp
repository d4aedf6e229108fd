/*
 * Reads a dataset's fields as the text a printout prints: dates, moments and decimals go through
 * the shared field rules, and other values through QVariant's own text.
 */
#include "forms/report/ReportDataset.h"

#include "data/Dataset.h"
#include "data/FieldRules.h"
#include "forms/report/ReportError.h"

namespace kiv::report {

namespace {

QString printed(const QVariant& value) {
    // A null value prints as an empty string, whatever the field's type.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return rules::dateText(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A moment at exactly midnight prints as a plain date.
        if (moment.time() == QTime(0, 0))
            return rules::dateText(moment.date());
        return rules::momentText(moment);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return rules::shortestDecimal(value.toDouble());
    default:
        return value.toString();
    }
}

} // namespace

int ReportDataset::rowCount() const {
    return source_.isOpen() ? source_.rowCount() : 0;
}

QString ReportDataset::text(const QString& field) const {
    return text(source_.currentRow(), field);
}

QString ReportDataset::text(int row, const QString& field) const {
    // The row is checked first, so a closed or empty dataset yields empty text even for a field it
    // does not have.
    if (row < 0 || row >= rowCount())
        return {};
    if (!source_.hasField(field))
        throw ReportError(QStringLiteral("The printout reads %1, which %2 does not have.")
                              .arg(ref(field), source_.name()));
    return printed(source_.value(row, field));
}

} // namespace kiv::report
