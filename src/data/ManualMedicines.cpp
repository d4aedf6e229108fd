/*
 * Stores a hand-made medicine in one transaction: it counts the manual rows, lets the caller turn
 * that count into a code, and inserts the row under that code.
 */
#include "data/ManualMedicines.h"

#include "data/Database.h"

namespace kiv {

QString manualCountQuery(const Dialect& dialect) {
    // The dialect's locking clause goes after the table name and before the WHERE, so the count
    // locks what it reads.
    return QStringLiteral("SELECT COUNT(ISMANUAL) AS MAXMANUAL FROM LIB_MEDICINE") +
           dialect.lockedRead() + QStringLiteral(" WHERE ISMANUAL = 'Y'");
}

QString manualMedicineInsert() {
    return QStringLiteral(
        "INSERT INTO LIB_MEDICINE (DRUGCODE, DRUGDESCRIPTION, GENERICNAME, ISMANUAL) "
        "VALUES (?, ?, ?, 'Y')");
}

QString storeManualMedicine(Database& db, const QString& description,
                            const std::function<QString(qint64 manualCount)>& codeFor) {
    Transaction transaction(db, Transaction::Lock::FromStart);
    const qint64 count = db.scalar(manualCountQuery(db.dialect())).toLongLong();
    // For example, with 41 manual rows already stored, codeFor(41) names the new one, and that
    // code is what gets returned.
    const QString code = codeFor(count);
    db.exec(manualMedicineInsert(), {code, description, description});
    transaction.commit();
    return code;
}

} // namespace kiv
