#pragma once

#include "forms/report/Document.h"

namespace kiv::report {

// "A", "A and B", "A, B and C": the names a warning lists.
QString listed(const QStringList& names);

// The boxes of a fixed sheet that cut their texts, named as the sheet
// captions them, so that the printout can say what it leaves off.
class CutBoxes {
public:
    // Notes `caption` when the text item `value` does not show whole.
    void check(const Item& value, const QString& caption);
    // Notes `caption` for a box that breaks its text into lines of its own
    // and has more of them than it shows.
    void note(const QString& caption);
    // The one warning naming the boxes noted, for the printout called
    // `printout` (e.g. "The OB history"); none when nothing is cut.
    QStringList warnings(const QString& printout) const;

private:
    QStringList cut_;
};

} // namespace kiv::report
