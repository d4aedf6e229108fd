/*
 * Finds an account in qry_User by its name and password, then edits that row's password and
 * applies the change. storeOrDrop drops the edit when applying fails.
 */
#include "app/PasswordChange.h"

#include "data/AccountDatasets.h"
#include "data/AccountFilters.h"

#include <stdexcept>

namespace kiv {

bool PasswordChange::findAccount(const QString& loginName, const QString& password)
{
    EditableQuery& accounts = *dm_.qry_User;
    accounts.reopen(filters::account(loginName, password));
    return !accounts.isEmpty();
}

void PasswordChange::store(const QString& newPassword)
{
    // The length is checked before any edit, so an over-long password throws without leaving an
    // edit in qry_User.
    if (!fits(newPassword))
        throw std::invalid_argument("a password longer than the column is never stored");
    EditableQuery& accounts = *dm_.qry_User;
    // This relies on findAccount having just opened qry_User on the account; the first row is the
    // one changed.
    accounts.first();
    accounts.edit();
    accounts.setValue(QStringLiteral("LOGINPASSWORD"), newPassword);
    accounts.post();
    // A refused password must not be written by the next save of qry_User.
    storeOrDrop({&accounts}, [&accounts] { accounts.applyUpdates(); });
}

} // namespace kiv
