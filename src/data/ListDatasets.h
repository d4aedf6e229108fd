#pragma once

#include "data/AdmissionId.h"
#include "data/Query.h"

namespace kiv {

class DatasetMaker;

// The patient list's datasets: the listed admissions and the summary state
// of each.
struct ListDatasets {
    Query* brw_IpdList = nullptr;
    // The summary state of the listed admissions: ID, admission and posting
    // flag of the summaries of the listed admissions' ID range. The list
    // reads only this of the summaries; the editor keeps brw_RFA for its one
    // admission.
    Query* brw_ListState = nullptr;

    void build(DatasetMaker& make);
};

namespace filters {

// brw_IpdList: the admission's row as the patient list shows it (cancelled
// admissions are never listed).
Filter listedAdmission(AdmissionId id);
// The summaries of the admissions from `first` to `last`.
Filter summariesBetween(AdmissionId first, AdmissionId last);

} // namespace filters
} // namespace kiv
