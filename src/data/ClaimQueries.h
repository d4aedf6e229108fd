#pragma once

#include "data/AdmissionId.h"
#include "data/Query.h"

#include <QDate>
#include <QHash>
#include <memory>

namespace kiv {

class Database;

// The admissions an eClaims task covers: one admission, or every discharged
// admission (not cancelled) whose discharge falls on a day of a range.
struct ClaimScope {
    AdmissionId admission;
    QDate from;
    QDate to;

    static ClaimScope one(AdmissionId id) { return {id, {}, {}}; }
    static ClaimScope discharged(QDate first, QDate last) { return {{}, first, last}; }
    bool isOne() const { return admission.isValid(); }
};

// What the CF4 export and the readiness check read, for a whole scope at
// once: the admissions, their summaries, orders, saved drugs, the pharmacy's
// sales and returns, and the hospital's accreditation. Read only; each set is
// one statement however many admissions the scope holds.
class ClaimQueries {
public:
    ClaimQueries();
    ~ClaimQueries();

    // Opens every query for the scope. Throws DatabaseError.
    void open(Database* database, const ClaimScope& scope);

    // HIS_HOSPITALRECORD under D, by ID.
    Query& admissions() const { return *brw_ClaimAdmissions_; }
    // HIS_PHICCF4, every summary of the admissions, by ID, with the HEIGHT and
    // WEIGHT KIV_CF4VITALS keeps for it (null while the hospital lacks the table).
    Query& summaries() const { return *brw_ClaimSummaries_; }
    // HIS_DOCTORSORDER not cancelled, by admission and date ordered.
    Query& orders() const { return *brw_ClaimOrders_; }
    // HIS_PHICDRUGS live rows with their medicine-library row (LIBRARYCODE,
    // ISMANUAL and the component codes), by admission.
    Query& drugs() const { return *brw_ClaimDrugs_; }
    // The pharmacy's sales and returns of medicines per admission and item:
    // REFID, INVID, QTY.
    Query& sales() const { return *brw_ClaimSales_; }
    Query& returns() const { return *brw_ClaimReturns_; }
    // The descriptions of the items (INV_DESCRIPTION IDs), trimmed, by ID.
    // Throws DatabaseError.
    QHash<qint64, QString> itemDescriptions(const QList<qint64>& items) const;
    // SYS_COMPANYLIST: PHICACCREDITATIONNO, first row.
    Query& hospital() const { return *brw_ClaimHci_; }

private:
    std::unique_ptr<Query> brw_ClaimAdmissions_;
    std::unique_ptr<Query> brw_ClaimSummaries_;
    std::unique_ptr<Query> brw_ClaimOrders_;
    std::unique_ptr<Query> brw_ClaimDrugs_;
    std::unique_ptr<Query> brw_ClaimSales_;
    std::unique_ptr<Query> brw_ClaimReturns_;
    std::unique_ptr<Query> brw_ClaimItems_;
    std::unique_ptr<Query> brw_ClaimHci_;
};

} // namespace kiv
