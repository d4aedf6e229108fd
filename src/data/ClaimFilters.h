#pragma once

#include "data/Query.h"

namespace kiv {

struct ClaimScope;

// The filters of the eClaims reads (ClaimQueries). Apart from the group's
// header, so that a new filter rebuilds only the code that filters, not every
// user of the group.
namespace filters {

// The eClaims reads of a scope: the admissions themselves (D), their
// summaries (CF4), their orders not cancelled (O), their live saved drugs
// (P), and the sales and returns of medicines that drug generation takes
// (coded, or uncoded with a generic).
Filter claimAdmissions(const ClaimScope& scope);
Filter claimSummaries(const ClaimScope& scope);
Filter claimOrders(const ClaimScope& scope);
Filter claimDrugs(const ClaimScope& scope);
Filter claimSales(const ClaimScope& scope);
Filter claimReturns(const ClaimScope& scope);
// The items (INV_DESCRIPTION, I) of the IDs.
Filter itemsIn(const QList<qint64>& items);

} // namespace filters
} // namespace kiv
