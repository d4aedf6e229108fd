/*
 * Runs administrators' actions on qry_User. `openList` and `search` reload the list, the search
 * filter being built in the dialect of the connected database. `beginAdd` or `beginEdit` has to
 * come before `save`, which stamps the row and applies it. `cancel` drops whatever is still
 * pending. Database failures reach the caller as DatabaseError.
 */
#include "admin/UserAccounts.h"

#include "data/AccountFilters.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Filters.h"
#include "data/Session.h"

namespace kiv {

void UserAccounts::openList()
{
    EditableQuery& accounts = *dm_.qry_User;
    accounts.reopen(filters::notCancelled());
    // Makes the first account the current row.
    accounts.first();

    Query& physicians = *dm_.brw_Physicians;
    // Physicians are loaded for the credentials dialog's lookup.
    physicians.reopen(filters::notCancelled());
}

void UserAccounts::search(const QString& text)
{
    EditableQuery& accounts = *dm_.qry_User;
    // The filter needs the database's dialect, so a missing connection is reported before it is
    // built.
    if (!accounts.database())
        throw DatabaseError::notConnected();
    accounts.reopen(filters::accountsNamed(accounts.database()->dialect(), text));
}

bool UserAccounts::beginAdd()
{
    if (!dm_.qry_User->isOpen())
        return false;
    dm_.qry_User->append();
    return true;
}

bool UserAccounts::beginEdit()
{
    EditableQuery& accounts = *dm_.qry_User;
    // currentRow() < 0 means there is no current row, for example in an empty list.
    if (!accounts.isOpen() || accounts.currentRow() < 0)
        return false;
    accounts.edit();
    return true;
}

// A refused write leaves the row pending as typed, so that the same dialog
// can try again; nothing else saves qry_User while it is open, and closing it
// drops the row (cancel).
void UserAccounts::save()
{
    EditableQuery& accounts = *dm_.qry_User;
    // The server time is read before anything is stamped. If reading it throws, the row is left
    // untouched.
    const QDateTime now = dm_.serverNow();
    // The row's status decides between the create stamps and the update stamps.
    const bool added = accounts.rowStatus(accounts.currentRow()) == Dataset::RowStatus::Inserted;
    accounts.edit();
    if (added) {
        accounts.setValue(QStringLiteral("CREATEDBY"), session_.userid);
        accounts.setValue(QStringLiteral("CREATEDDATETIME"), now);
        accounts.setValue(QStringLiteral("CANCELLED"), QStringLiteral("N"));
    } else {
        accounts.setValue(QStringLiteral("UPDATEDBY"), session_.userid);
        accounts.setValue(QStringLiteral("UPDATEDDATETIME"), now);
    }
    accounts.post();
    // post() ends the edit in the dataset, and applyUpdates() writes it to the database.
    accounts.applyUpdates();
}

void UserAccounts::cancel()
{
    dm_.qry_User->cancelUpdates();
}

} // namespace kiv
