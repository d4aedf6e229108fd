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
    // Stamps and writes the row begun. Throws DatabaseError when the server
    // time cannot be read or the database refuses the row; the row then keeps
    // its values for another `save` or a `cancel`, and is written by nothing else.
    void save();
    // Drops the new row or the changes, refused ones included.
    void cancel();

private:
    Tdm_1& dm_;
    const Session& session_;
};

} // namespace kiv
