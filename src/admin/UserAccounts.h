#pragma once

#include <QString>

namespace kiv {

class Tdm_1;
struct Session;

// The hospital system's user accounts as administrators keep them through
// qry_User: the active accounts, a search by name, and the user and time
// stamps of an added or edited account. Accounts are never cancelled here.
class UserAccounts {
public:
    UserAccounts(Tdm_1& dm, const Session& session) : dm_(dm), session_(session) {}

    // All active accounts with the first one current, and the physicians
    // the accounts can be linked to. Database failures throw DatabaseError.
    void openList();
    // The active accounts whose name contains `text` anywhere, as typed.
    void search(const QString& text);

    // A new row for the credentials dialog to fill; false while the list is not open.
    bool beginAdd();
    // The current row in edit mode; false when there is none.
    bool beginEdit();
    // Stamps and writes the row begun, then searches again with `searchText`.
    // Throws DatabaseError: without the server time the row is dropped; a row
    // the database refused stays pending in qry_User until its next search.
    void save(const QString& searchText);
    // Drops the new row or the changes.
    void cancel();

private:
    Tdm_1& dm_;
    const Session& session_;
};

} // namespace kiv
