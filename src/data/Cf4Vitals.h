#pragma once

#include "data/AdmissionId.h"

#include <QDateTime>
#include <QString>

namespace kiv {

class Database;

// Height and weight of a clinical summary, which the hospital system's
// summary table has no column for: kept in KIV's own KIV_CF4VITALS, one row
// per summary, keyed by the summary's ID.
struct Cf4Vitals {
    QString height; // cm
    QString weight; // kg

    friend bool operator==(const Cf4Vitals&, const Cf4Vitals&) = default;

    // The tooltip of the two boxes while the hospital has not added the table.
    static const QString missingTable;

    // Whether the hospital database has the table. KIV never creates it on a
    // configured server.
    static bool tableExists(Database& db);
    // The values of the admission's summary (the one with the lowest ID);
    // empty when it has none. Throws DatabaseError.
    static Cf4Vitals read(Database& db, AdmissionId admission);
    // Writes the values of the admission's stored summary with the saver's
    // stamps. Runs inside the summary's store, after the summary's row is
    // written, so both are stored together or not at all.
    void store(Database& db, AdmissionId admission, qint64 userId, const QDateTime& now) const;
};

} // namespace kiv
