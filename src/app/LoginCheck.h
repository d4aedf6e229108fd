#pragma once

#include <QString>
#include <optional>

namespace kiv {

class Tdm_1;
struct Session;

// What a successful login reads from the user's row.
struct UserAccount {
    qint64 id = 0;
    QString name;
    qint64 pfid = 0;             // 0 when the user is no physician
    bool pharmacyAccess = false; // PHARMACYACCESS "Y"
    bool mayPost = false;        // UNPOSTKIV "Y": posts, prints and unposts summaries
    bool administrator = false;  // ADMINISTRATOR "Y": maintains the user accounts
};

// The login check against the hospital system's user table. A success marks
// the user in tb_TempID and sets the session's rights; every check, even a
// refused one, first clears pharmacyLoc.
class LoginCheck {
public:
    LoginCheck(Tdm_1& dm, Session& session) : dm_(dm), session_(session) {}

    // The active account with exactly this name and password, or nothing.
    // Database failures throw DatabaseError.
    std::optional<UserAccount> check(const QString& loginName, const QString& password);

private:
    UserAccount readAccount() const;
    void markUser(qint64 id);

    Tdm_1& dm_;
    Session& session_;
};

} // namespace kiv
