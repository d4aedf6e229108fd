#pragma once

#include <QString>
#include <vector>

namespace kiv {

class Dataset;

// The OB/GYN history of the clinical summary. It is offered for every
// patient; only the "NOT APPLICABLE" box decides whether it applies.
namespace obGynHistory {

struct Number {
    QString caption;
    QString column;
};

// GRAVIDITY, PARITY, FULL TERM, PREMATURE, ABORTION, LIVING: free text.
const std::vector<Number>& numbers();

inline const QString lmpColumn = QStringLiteral("LMP");
// "Y" means not applicable, despite the column's name.
inline const QString notApplicableColumn = QStringLiteral("OBAPPLICABLE");

bool isNotApplicable(const Dataset& summary);
// Empties the six numbers and the period date of the current row; columns
// already empty are left alone, so an empty history gains no change.
void clear(Dataset& summary);

} // namespace obGynHistory
} // namespace kiv
