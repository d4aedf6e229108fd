/*
 * Fingerprints an admission's clinical summary so that two readings can be compared. Each column
 * outside the listed bookkeeping columns is fed to SHA-1 as name=value followed by a unit
 * separator, and the first 16 hex digits of the digest are returned.
 */
#include "soak/SoakContent.h"

#include "data/Database.h"

#include <QCryptographicHash>
#include <QSet>
#include <QSqlRecord>

namespace kiv::soak {

QByteArray contentOf(Database& db, AdmissionId admission) {
    // Names are compared upper-cased, so the driver's column case does not matter.
    static const QSet<QString> notContent{
        "CREATEDBY",      "CREATEDDATETIME",  "UPDATEDBY",         "UPDATEDDATETIME",
        "RECORDHOLDERID", "RECORDHOLDERNAME", "RECORDHOLDERIP",    "RECORDHOLDERTIME",
        "CF4POSTED",      "CF4POSTEDBY",      "CF4POSTEDDATETIME", "UNPOSTREMARKS",
        "KIVID",          "KIVNAME"};
    QSqlQuery row = db.exec("SELECT * FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ? ORDER BY ID",
                            {admission.bound()});
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // Only the first summary row by ID is hashed; with no row, the digest of no data is returned.
    if (row.next()) {
        const QSqlRecord record = row.record();
        for (int i = 0; i < record.count(); ++i)
            if (!notContent.contains(record.fieldName(i).toUpper()))
                hash.addData(
                    (record.fieldName(i) + '=' + row.value(i).toString() + '\x1f').toUtf8());
    }
    return hash.result().toHex().left(16);
}

} // namespace kiv::soak
