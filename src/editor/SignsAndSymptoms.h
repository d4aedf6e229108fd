#pragma once

#include <QString>
#include <vector>

namespace kiv {

// The signs-and-symptoms checklist of the clinical summary (review of
// systems): one box per sign, two of which carry a text.
namespace signsAndSymptoms {

struct Sign {
    QString caption; // the box on the page
    QString column;  // its "Y"/"N" column
};

// The 36 signs in the order of the form, which is also the order in which
// the completeness check counts them.
const std::vector<Sign>& signs();

inline const QString painColumn = QStringLiteral("PAIN");
inline const QString painSiteColumn = QStringLiteral("PAIN_SITE");
inline const QString othersColumn = QStringLiteral("PERTINENT_OTHERS");
inline const QString othersTextColumn = QStringLiteral("PERTINENT_OTHERS_STATE");

} // namespace signsAndSymptoms
} // namespace kiv
