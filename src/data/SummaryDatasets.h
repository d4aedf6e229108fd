#pragma once

#include "data/AdmissionId.h"
#include "data/EditableQuery.h"
#include "data/Query.h"

namespace kiv {

class DatasetMaker;

// The open admission's clinical summary and its companion documents, with
// the admission rows the editor reads and writes beside them.
struct SummaryDatasets {
    EditableQuery* qry_RFA = nullptr;
    Query* brw_RFA = nullptr;
    EditableQuery* qry_HospRec = nullptr;
    EditableQuery* qry_PatRec = nullptr;
    EditableQuery* qry_RecordHolder = nullptr;
    // The summary row unposting changes, apart from qry_RFA: unposting from
    // the list never touches the summary open in the editor.
    EditableQuery* qry_Unpost = nullptr;
    Query* brw_Patient = nullptr;
    Query* qry_RoomRec = nullptr; // read only, despite its prefix

    // The companion documents.
    EditableQuery* qry_DisSum = nullptr;
    EditableQuery* qry_OB = nullptr;
    EditableQuery* qry_PCR = nullptr;
    EditableQuery* qry_MedAbs = nullptr;
    EditableQuery* qry_CF3 = nullptr;
    EditableQuery* qry_refLetter = nullptr;
    EditableQuery* qry_refForm = nullptr;
    Query* brw_refLetter = nullptr;
    Query* brw_refForm = nullptr;

    void build(DatasetMaker& make);
};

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
// The companion documents: HOSPRECID of the admission.
Filter companionOf(AdmissionId id);

} // namespace filters
} // namespace kiv
