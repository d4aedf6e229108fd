#pragma once

#include "app/LoginCheck.h"
#include "data/Session.h"

#include <QString>
#include <memory>
#include <optional>

namespace kiv {

class Database;
class Tdm_1;

// The start of every task run from the command line (printing to PDF, the
// eClaims export and check): the database of config.txt, then the login
// dialog's own check and rights for the named user. The password comes from
// `batchPassword()`.
class BatchLogin {
public:
    BatchLogin(Tdm_1& dm, QString configPath)
        : dm_(dm)
        , configPath_(std::move(configPath)) {}

    // The account, or nothing with `error()` saying why (missing config.txt,
    // no connection, a refused login).
    std::optional<UserAccount> login(const QString& loginName, const QString& password);
    // The same for a task only users with the posting right may run; `task`
    // ends the refusal "<login name> has no right to …".
    std::optional<UserAccount> loginToPost(const QString& loginName, const QString& password,
                                           const QString& task);
    const QString& error() const { return error_; }
    // The rights the login gave.
    const Session& session() const { return session_; }

private:
    bool connect();

    Tdm_1& dm_;
    QString configPath_;
    QString error_;
    Session session_;
};

} // namespace kiv
