#pragma once

#include <QString>
#include <functional>

namespace kiv {

class Database;
class Dialect;

// Stores a medicine made by hand in the library (LIB_MEDICINE, ISMANUAL
// "Y", the description as drug description and generic name) under the
// code `codeFor` gives for the number of manual medicines already there.
// The count and the insert run in one transaction that holds the lock on
// the count, so two workstations never give out the same number. Returns
// the code stored. Throws DatabaseError; nothing is stored then.
QString storeManualMedicine(Database& db, const QString& description,
                            const std::function<QString(qint64 manualCount)>& codeFor);

// The two statements, for the check that SQL Server takes them.
QString manualCountQuery(const Dialect& dialect);
QString manualMedicineInsert();

} // namespace kiv
