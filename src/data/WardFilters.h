#pragma once

#include "data/AdmissionId.h"
#include "data/Query.h"

namespace kiv {

class Dialect;

// The filters of the ward's datasets: orders, drugs, catalogue, charges and
// diagnoses. Apart from the group's header, so that a new filter rebuilds
// only the code that filters, not every user of the group.
namespace filters {

// The admission's doctor's orders, not cancelled.
Filter doctorsOrders(AdmissionId id);
// The admission's doctor's orders that are validated and not cancelled: the
// orders a printout shows.
Filter validatedOrders(AdmissionId id);
// brw_PFList: the admission's professional-fee records.
Filter feeRecords(AdmissionId id);
// Frequencies and routes that are not cancelled and have a name.
Filter namedNotCancelled();

// The drug record (HIS_PHICDRUGS) of an admission: its live rows (CANCELLED
// 'N' or null), every row whatever its state, and the rows counted as
// generated (CANCELLED 'N').
Filter liveDrugs(AdmissionId id);
Filter allDrugs(AdmissionId id);
Filter generatedDrugs(AdmissionId id);
// brw_userdrugs: the admission's drug rows with their generators' active
// accounts.
Filter drugGenerators(AdmissionId id);
// The pharmacy's sales charged to an admission, of items with a medicine-
// library code (`coded`) or without one: brw_Items and brw_NoGeneric.
Filter drugSales(AdmissionId id, bool coded);
// The admission's returns to the pharmacy: brw_ReturnItems and
// brw_RetNoGeneric.
Filter drugReturns(AdmissionId id, bool coded);

// The charges viewer: the admission's live sale lines (brw_Charges) and
// return lines (brw_Return) of one inventory description.
Filter itemSales(AdmissionId id, qint64 inventoryDescription);
Filter itemReturns(AdmissionId id, qint64 inventoryDescription);

// brw_icdcode: live codes whose code, or whose description, contains `text`
// in any letter case; the text's wildcards are taken as plain characters.
Filter icdCodesByCode(const Dialect& dialect, const QString& text);
Filter icdCodesByDescription(const Dialect& dialect, const QString& text);
// qry_icdrecord: the admission's diagnoses that are not cancelled.
Filter diagnoses(AdmissionId id);

} // namespace filters
} // namespace kiv
