#pragma once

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

} // namespace kiv
