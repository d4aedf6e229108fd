/*
 * Builds the in-memory tb_Charges from two queries reopened for one admission and item. Sale rows
 * are appended first, then return rows, each tagged in ORDER for the charges dialog.
 */
#include "ward/ChargeLines.h"

#include "data/DataModule.h"
#include "data/WardFilters.h"

namespace kiv {

namespace {

// Copies each row of `lines`, taking the date from `dateField` into SALESDATE and multiplying QTY
// by `sign`; a return of 2 is stored as -2, so 5 sold and 2 returned sum to 3.
void appendLines(MemTable& charges, const Query& lines, const QString& dateField, double sign,
                 const QString& order) {
    for (int row = 0; row < lines.rowCount(); ++row) {
        auto from = [&lines, row](const QString& field) { return lines.value(row, field); };
        charges.append();
        for (const char* field : {"ITEMID", "DESCRIPTION", "ID", "PRICE", "AMOUNT"})
            charges.setValue(QLatin1String(field), from(QLatin1String(field)));
        charges.setValue(QStringLiteral("SALESDATE"), from(dateField));
        charges.setValue(QStringLiteral("QTY"), sign * from(QStringLiteral("QTY")).toDouble());
        charges.setValue(QStringLiteral("ORDER"), order);
        charges.post();
    }
}

} // namespace

bool loadChargeLines(Tdm_1& dm, AdmissionId admission, qint64 inventoryDescription) {
    Query& sales = *dm.brw_Charges;
    Query& returns = *dm.brw_Return;
    sales.reopen(filters::itemSales(admission, inventoryDescription));
    returns.reopen(filters::itemReturns(admission, inventoryDescription));
    MemTable& charges = *dm.tb_Charges;
    // Emptied before the check, so a false result leaves no earlier item's lines behind.
    charges.emptyTable();
    if (sales.isEmpty())
        return false;
    // One item only, so sale lines before return lines is the order by item
    // and kind.
    appendLines(charges, sales, QStringLiteral("SALESDATE"), 1, QStringLiteral("A"));
    appendLines(charges, returns, QStringLiteral("RETURNDATE"), -1, QStringLiteral("B"));
    // Leaves the first sale line current.
    charges.first();
    return true;
}

} // namespace kiv
