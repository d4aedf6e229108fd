#pragma once

#include <QDateTime>
#include <QString>

namespace kiv::drugs {

// Quantities of the pharmacy go to whole numbers, halves to the even
// neighbour (2.5 gives 2, 3.5 gives 4).
qint64 roundHalfEven(double value);

// A name as the record keeps it: "&" becomes " AND "; "<", double quotes and
// apostrophes become blanks, so the name prints and stores safely.
QString cleanName(const QString& name);

// The most characters HIS_PHICDRUGS.DOSSAGE holds.
constexpr int dosageWidth = 30;

// A generated dosage that fits its column: "(s)" is dropped first, then the
// text is cut after its last whole word that fits. `cut` tells whether
// anything had to go.
QString fitDosage(const QString& dosage, bool* cut);

// DATEGENERATED of the working table is text; this is the one format it is
// written in and read back from.
QString dateGeneratedText(const QDateTime& time);
QDateTime dateGeneratedTime(const QString& text);

// "Last Date and Time of Generation: " with the time, as the page shows it.
QString lastGenerationText(const QDateTime& time);

} // namespace kiv::drugs
