#pragma once

#include "data/AdmissionId.h"
#include "data/ClaimQueries.h"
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
// The hospital's own particulars: row 1 of SYS_COMPANYLIST.
Filter hospital();
// Rows not cancelled.
Filter notCancelled();
// Accounts not cancelled whose name contains `text`.
Filter accountsNamed(const Dialect& dialect, const QString& text);
// The account with this login name and password (any state).
Filter account(const QString& loginName, const QString& password);
// The active account with this login name and password, joined to its
// professional-fee records.
Filter activeLogin(const QString& loginName, const QString& password);

// The summaries of the admissions from `first` to `last`.
Filter summariesBetween(AdmissionId first, AdmissionId last);
// The opening of an admission in the editor.
// Its summary while another user holds it and it is not posted.
Filter heldByOthers(AdmissionId id, qint64 userId);
// Accounts of physicians (PFID > 0), not cancelled.
Filter physicianAccounts();
// brw_RFA: the admission's summaries (joined to the admission row as HOSP).
Filter summariesOf(AdmissionId id);
// brw_Patient: the admission row under the alias D.
Filter patient(AdmissionId id);
// qry_RoomRec: the admission's room records.
Filter roomRecords(AdmissionId id);
// The admission's doctor's orders, not cancelled.
Filter doctorsOrders(AdmissionId id);
// The admission's doctor's orders that are validated and not cancelled: the
// orders a printout shows.
Filter validatedOrders(AdmissionId id);
// brw_IpdList: the admission's row as the patient list shows it (cancelled
// admissions are never listed).
Filter listedAdmission(AdmissionId id);
// brw_PFList: the admission's professional-fee records.
Filter feeRecords(AdmissionId id);
// Frequencies and routes that are not cancelled and have a name.
Filter namedNotCancelled();
// qry_HospRec: the admission row under the alias H; `activeOnly` adds that
// it is not cancelled (as the editor opens it).
Filter hospitalRecord(AdmissionId id, bool activeOnly);
// The companion documents of `table`: HOSPRECID of the admission, bound in
// the link column's own type (bigint, int or float by table), so that the
// server seeks its index instead of converting every row.
Filter companionOf(AdmissionId id, const QString& table);
// The admission as `table`'s HOSPRECID holds it.
QVariant companionLink(AdmissionId id, const QString& table);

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
// The active account with this ID.
Filter activeAccount(qint64 userId);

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
} // namespace filters
} // namespace kiv
