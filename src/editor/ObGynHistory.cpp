/*
 * Lists the six OB/GYN numbers with their captions and columns, reads the not-applicable flag, and
 * empties the history on the summary's current row.
 */
#include "editor/ObGynHistory.h"

#include "data/Dataset.h"

namespace kiv::obGynHistory {

const std::vector<Number>& numbers() {
    static const std::vector<Number> list = {
        {QStringLiteral("GRAVIDITY"), QStringLiteral("GRAVIDITY")},
        {QStringLiteral("PARITY"), QStringLiteral("PARITY")},
        {QStringLiteral("FULL TERM"), QStringLiteral("FULLTERM")},
        {QStringLiteral("PREMATURE"), QStringLiteral("PREMATURE")},
        {QStringLiteral("ABORTION"), QStringLiteral("ABORTION")},
        {QStringLiteral("LIVING"), QStringLiteral("LIVING")},
    };
    return list;
}

// Only the exact text "Y" means not applicable; an empty, null or any other value leaves the
// history required.
bool isNotApplicable(const Dataset& summary) {
    return summary.text(notApplicableColumn) == QLatin1String("Y");
}

void clear(Dataset& summary) {
    // With no current row there is nothing to clear.
    if (summary.currentRow() < 0)
        return;
    QStringList columns{lmpColumn};
    for (const Number& number : numbers())
        columns << number.column;
    for (const QString& column : columns) {
        const QVariant value = summary.value(column);
        // Skipping values that are already null or empty keeps an empty history from entering edit
        // mode.
        if (value.isNull() || value.toString().isEmpty())
            continue;
        // Edit mode starts at most once, on the first column that needs clearing; the cleared
        // values are left unposted.
        if (!summary.isEditing())
            summary.edit();
        summary.setValue(column, QVariant());
    }
}

} // namespace kiv::obGynHistory
