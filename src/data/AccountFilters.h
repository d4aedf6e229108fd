#pragma once

#include "data/Query.h"

namespace kiv {

class Dialect;

// The filters of the accounts' datasets. Apart from the group's header, so
// that a new filter rebuilds only the code that filters, not every user of
// the group.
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
