#pragma once

#include "data/AdmissionId.h"
#include "data/Query.h"

namespace kiv {

// The filters of the summary's and its companions' datasets. Apart from the
// group's header, so that a new filter rebuilds only the code that filters,
// not every user of the group.
namespace filters {

// The rows linked to an admission by HOSPITALRECORDID (the clinical summary
// and its companions).
Filter admission(AdmissionId id);
// The admission row itself (HIS_HOSPITALRECORD.ID).
Filter admissionRow(AdmissionId id);
// The admission's posted clinical summary.
Filter postedSummary(AdmissionId id);
// The opening of an admission in the editor.
// Its summary while another user holds it and it is not posted.
Filter heldByOthers(AdmissionId id, qint64 userId);
// brw_RFA: the admission's summaries (joined to the admission row as HOSP).
Filter summariesOf(AdmissionId id);
// brw_Patient: the admission row under the alias D.
Filter patient(AdmissionId id);
// qry_RoomRec: the admission's room records.
Filter roomRecords(AdmissionId id);
// qry_HospRec: the admission row under the alias H; `activeOnly` adds that
// it is not cancelled (as the editor opens it).
Filter hospitalRecord(AdmissionId id, bool activeOnly);
// The companion documents of `table`: HOSPRECID of the admission, bound in
// the link column's own type (bigint, int or float by table), so that the
// server seeks its index instead of converting every row.
Filter companionOf(AdmissionId id, const QString& table);
// The admission as `table`'s HOSPRECID holds it.
QVariant companionLink(AdmissionId id, const QString& table);

} // namespace filters
} // namespace kiv
