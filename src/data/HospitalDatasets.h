#pragma once

#include "data/Query.h"

namespace kiv {

class DatasetMaker;

// The hospital's own particulars and the server's clock.
struct HospitalDatasets {
    Query* brw_HCI = nullptr;
    Query* brw_CompanyInfo = nullptr;
    Query* brw_syscompanylist = nullptr;
    Query* brw_ServerDateTime = nullptr;
    Query* brw_ST = nullptr;

    void build(DatasetMaker& make);
};

} // namespace kiv
