#pragma once

#include <QString>
#include <vector>

namespace kiv {

class Dataset;

// The pertinent past medical history of the clinical summary: one box per
// condition and an "Others" box with its text. The ticked conditions are
// written out into PERTINENTMEDHISTORY, which the CF4 prints.
namespace pastHistory {

struct Condition {
    QString caption; // the box on the page
    QString column;  // its "Y"/"N" column
    QString text;    // what a tick writes into the composed history
};

// The 24 conditions in the order of the form, which is also the order of
// the composed text.
const std::vector<Condition>& conditions();

inline const QString othersColumn = QStringLiteral("PMH_OTHERS");
inline const QString othersTextColumn = QStringLiteral("PMH_OTHERSTEXT");
inline const QString composedColumn = QStringLiteral("PERTINENTMEDHISTORY");

// The history of the summary's current row: each ticked condition's text
// followed by "; " in form order, then the trimmed "Others" text when that
// box is ticked.
QString compose(const Dataset& summary);

} // namespace pastHistory
} // namespace kiv
