#pragma once

#include "data/Query.h"

#include <QDateTime>

namespace kiv {

class Dialect;
class Tdm_1;

// What the patient list searches for: admitted patients by admission time or
// discharged ones by discharge time, within a date range, whose chosen column
// contains the search text. Cancelled admissions are never listed.
struct PatientListSearch {
    enum class Choice { Admitted, Discharged };
    // In the order of the list's "Filter" drop-down.
    enum class Column { LastName, FirstName, HospNo };

    Choice choice = Choice::Admitted;
    Column column = Column::LastName;
    QDate from;
    QDate to;
    QString text;

    // The WHERE clause over HIS_HOSPITALRECORD under `alias` ("D" for the
    // list, "HOSP" for the summaries joined to it), every value bound.
    Filter filter(const Dialect& dialect, const QString& alias) const;

    // While a user is logged in, reopens brw_IpdList and the states of its
    // admissions (brw_ListState), and counts the listed admissions' summary
    // states into the data module's `posted`, `draft` and `empty`. Throws
    // DatabaseError.
    void run(Tdm_1& dm) const;

    // The range a new list starts with: from the first day of the month
    // 90 days back to the last millisecond of the current month.
    struct Range {
        QDateTime from;
        QDateTime to;
    };
    static Range defaultRange(const QDateTime& now);

    // The drop-down's entries, in the order of `Column`.
    static QStringList columnCaptions();
};

} // namespace kiv
