#pragma once

#include <QString>

namespace kiv {

class Dataset;

// The referral letter's texts copied from the clinical summary, without
// windows: each reads its dataset's rows as they stand.
namespace referralLetter {

// The nine lines of "Physical Examination" from a stored summary row: the
// general survey, the vital signs, then one finding per system. Each line
// ends with its break, an empty one too.
QString physicalExamination(const Dataset& summary);

// "Course in the ward": each order's date in the workstation's short format,
// "-", then its text, each on its own line. Empty without orders.
QString courseInTheWard(const Dataset& orders);

// "Medicines Given": the drug record's rows run on, each as "generic qty
// dosage, frequency, route,".
QString medicinesGiven(const Dataset& drugs);

} // namespace referralLetter
} // namespace kiv
