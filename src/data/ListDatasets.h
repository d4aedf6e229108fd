#pragma once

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

} // namespace kiv
