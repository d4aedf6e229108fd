#pragma once

#include "data/AdmissionId.h"
#include "data/Query.h"

#include <QDateTime>
#include <functional>

namespace kiv {

class Database;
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
    // The list's page of the admissions below the ID `below`.
    Filter page(const Dialect& dialect, qint64 below) const;

    // The rows a page of the list holds: a few screens.
    static constexpr int pageRows = 500;

    // While a user is logged in, reopens brw_IpdList with its first page
    // (the grid reads the others as it scrolls), reading on to the admission
    // `locate` (none when invalid) and making it current when it is listed, and
    // opens the states (brw_ListState) of the rows read. Leaves the counts at
    // 0 for `count`. Throws DatabaseError.
    void open(Tdm_1& dm, AdmissionId locate = {}) const;
    // While a user is logged in, counts the listed admissions and their
    // summary states into the data module's `listed`, `posted`, `draft` and
    // `empty`, and reopens the states for the whole listed ID range, so the
    // rows read later find theirs. Throws DatabaseError.
    void count(Tdm_1& dm) const;
    // Both: the search as one step.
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

private:
    // The filter under D with the range column kept off its index in SQLite,
    // where walking the admissions by ID costs less than the index's order.
    Filter scanned(const Dialect& dialect) const;
    // The filter with `range` applied to the range column's name.
    Filter condition(const QString& alias, const std::function<QString(const QString&)>& range,
                     const Dialect& dialect) const;
    // The listed admissions' number, ID range and summary states.
    struct Tally {
        int listed = 0;
        qint64 first = 0;
        qint64 last = 0;
        int posted = 0;
        int draft = 0;
    };
    Tally tally(Database& db) const;
    // Reopens brw_ListState with the summaries of the admissions first to last.
    static void openStates(Tdm_1& dm, qint64 first, qint64 last);
};

} // namespace kiv
