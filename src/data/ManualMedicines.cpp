#include "data/ManualMedicines.h"

#include "data/Database.h"

namespace kiv {

QString storeManualMedicine(Database& db, const QString& description,
                            const std::function<QString(qint64 manualCount)>& codeFor) {
    Transaction transaction(db, Transaction::Lock::FromStart);
    const qint64 count =
        db.scalar(QStringLiteral("SELECT COUNT(ISMANUAL) AS MAXMANUAL FROM LIB_MEDICINE") +
                  db.dialect().lockedRead() + QStringLiteral(" WHERE ISMANUAL = 'Y'"))
            .toLongLong();
    const QString code = codeFor(count);
    db.exec(QStringLiteral(
                "INSERT INTO LIB_MEDICINE (DRUGCODE, DRUGDESCRIPTION, GENERICNAME, ISMANUAL) "
                "VALUES (?, ?, ?, 'Y')"),
            {code, description, description});
    transaction.commit();
    return code;
}

} // namespace kiv
