#pragma once

#include "data/EditableQuery.h"
#include "data/Query.h"

namespace kiv {

class DatasetMaker;

// The user accounts (login, maintenance, holders and generators) and the
// physicians they may belong to.
struct AccountDatasets {
    EditableQuery* qry_User = nullptr;
    Query* brw_User = nullptr;
    Query* brw_user1 = nullptr;
    Query* brw_KIV = nullptr;
    Query* brw_DR = nullptr;
    Query* brw_Physicians = nullptr;

    void build(DatasetMaker& make);
};

} // namespace kiv
