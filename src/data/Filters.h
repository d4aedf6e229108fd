#pragma once

#include "data/AdmissionId.h"
#include "data/Query.h"

namespace kiv {

class Dialect;

// The WHERE clauses the program puts into its queries' filter lines, by
// name. Callers pass typed values; every value is bound.
namespace filters {

// Every row.
Filter none();
// The row whose ID is `id`.
Filter byId(qint64 id);
// The rows linked to an admission by HOSPITALRECORDID (the clinical summary
// and its companions).
Filter admission(AdmissionId id);
// The admission row itself (HIS_HOSPITALRECORD.ID).
Filter admissionRow(AdmissionId id);
// The admission's posted clinical summary.
Filter postedSummary(AdmissionId id);
// Rows not cancelled.
Filter notCancelled();
// Accounts not cancelled whose name contains `text`.
Filter accountsNamed(const Dialect& dialect, const QString& text);
// The account with this login name and password (any state).
Filter account(const QString& loginName, const QString& password);
// The active account with this login name and password, joined to its
// professional-fee records.
Filter activeLogin(const QString& loginName, const QString& password);

} // namespace filters
} // namespace kiv
