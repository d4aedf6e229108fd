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

namespace filters {

// The hospital's own particulars: row 1 of SYS_COMPANYLIST.
Filter hospital();

} // namespace filters
} // namespace kiv
