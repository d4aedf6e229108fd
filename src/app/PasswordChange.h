#pragma once

#include <QString>

namespace kiv {

struct AccountDatasets;

// A user's own password change, started from the login dialog: the account
// is found by its present name and password (cancelled accounts included)
// and the new password is written back through qry_User.
class PasswordChange {
public:
    explicit PasswordChange(AccountDatasets& dm) : dm_(dm) {}

    // LOGINPASSWORD holds 10 characters; a longer password is refused, never cut.
    static constexpr int maxLength = 10;
    static bool fits(const QString& password) { return password.size() <= maxLength; }

    // Opens qry_User on the account; false when no account has this name and
    // password. Database failures throw DatabaseError.
    bool findAccount(const QString& loginName, const QString& password);
    // Writes the new password on the account found. Throws DatabaseError, and
    // then leaves nothing pending.
    void store(const QString& newPassword);

private:
    AccountDatasets& dm_;
};

} // namespace kiv
