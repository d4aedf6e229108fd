/*
 * Reads and writes an admission's height and weight in KIV_CF4VITALS, keyed by the ID of the
 * admission's deciding HIS_PHICCF4 row, the lowest ID for that hospital record. tableExists probes
 * the table before use. read returns empty values when no row exists. store first tries an UPDATE
 * and inserts only when no row was changed. Empty texts are stored as NULL and read back as empty,
 * trimmed strings.
 */
#include "data/Cf4Vitals.h"

#include "data/Database.h"
#include "data/DatabaseError.h"

#include <QSqlQuery>

namespace kiv {

namespace {

// The summary that decides, as the editor and the list read it.
const QString deciding =
    QStringLiteral("(SELECT MIN(ID) FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?)");

// An empty text becomes a typed null QString, so the column receives NULL rather than an empty
// string.
QVariant orNull(const QString& value) {
    return value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

} // namespace

const QString Cf4Vitals::missingTable =
    QStringLiteral("Height and weight cannot be stored: the hospital database has no "
                   "KIV_CF4VITALS table yet. Ask the hospital's IT staff to add it.");

bool Cf4Vitals::tableExists(Database& db) {
    try {
        // WHERE 1 = 0 returns no rows, so only the table and its ID column are tested. Any
        // DatabaseError, whatever its cause, reports the table as absent.
        db.exec(QStringLiteral("SELECT ID FROM KIV_CF4VITALS WHERE 1 = 0"));
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

Cf4Vitals Cf4Vitals::read(Database& db, AdmissionId admission) {
    QSqlQuery row =
        db.exec(QStringLiteral("SELECT HEIGHT, WEIGHT FROM KIV_CF4VITALS WHERE ID = ") + deciding,
                {admission.bound()});
    // With no row for the deciding summary, a default Cf4Vitals is returned. A NULL column reads
    // back as an empty string.
    if (!row.next())
        return {};
    return {row.value(0).toString().trimmed(), row.value(1).toString().trimmed()};
}

void Cf4Vitals::store(Database& db, AdmissionId admission, qint64 userId,
                      const QDateTime& now) const {
    // The summary's row, written first in the same transaction, holds off any
    // other workstation's store until this one commits.
    const QSqlQuery updated =
        db.exec(QStringLiteral("UPDATE KIV_CF4VITALS SET HEIGHT = ?, WEIGHT = ?, UPDATEDBY = ?, "
                               "UPDATEDDATETIME = ? WHERE ID = ") +
                    deciding,
                {orNull(height), orNull(weight), userId, now, admission.bound()});
    if (updated.numRowsAffected() > 0)
        return;
    // The inserted ID comes from the same MIN(ID) rule as `deciding`, so a later read or update
    // finds this row.
    db.exec(QStringLiteral("INSERT INTO KIV_CF4VITALS (ID, HEIGHT, WEIGHT, CREATEDBY, "
                           "CREATEDDATETIME) SELECT MIN(ID), ?, ?, ?, ? FROM HIS_PHICCF4 "
                           "WHERE HOSPITALRECORDID = ?"),
            {orNull(height), orNull(weight), userId, now, admission.bound()});
}

} // namespace kiv
