#pragma once

#include "data/EditableQuery.h"
#include "data/Query.h"

namespace kiv {

class DatasetMaker;
class Dialect;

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

namespace filters {

// Accounts not cancelled whose name contains `text`.
Filter accountsNamed(const Dialect& dialect, const QString& text);
// The account with this login name and password (any state).
Filter account(const QString& loginName, const QString& password);
// The active account with this login name and password, joined to its
// professional-fee records.
Filter activeLogin(const QString& loginName, const QString& password);
// The active account with this ID.
Filter activeAccount(qint64 userId);
// Accounts of physicians (PFID > 0), not cancelled.
Filter physicianAccounts();

} // namespace filters
} // namespace kiv
