/*
 * Logs in a command-line task. `connect` reads the config file and opens its database in the data
 * module. `login` then runs LoginCheck, which fills the session. `loginToPost` adds the
 * posting-right check on top of `login`. Every failure returns nothing and leaves the reason in
 * error_.
 */
#include "app/BatchLogin.h"

#include "data/Config.h"
#include "data/DataModule.h"
#include "data/Database.h"
#include "data/DatabaseError.h"

namespace kiv {

bool BatchLogin::connect() {
    Config config;
    if (!Config::readFile(configPath_, config)) {
        error_ = QStringLiteral("Config.txt not found. Please create a config textfile.");
        return false;
    }
    try {
        // The connection is opened under the name "db_1".
        dm_.setDatabase(Database::open(config, QStringLiteral("db_1")));
    } catch (const DatabaseError& failure) {
        error_ = failure.text();
        return false;
    }
    return true;
}

std::optional<UserAccount> BatchLogin::login(const QString& loginName, const QString& password) {
    // Cleared so that a reason from an earlier call is not mistaken for this one.
    error_.clear();
    if (!connect())
        return std::nullopt;
    std::optional<UserAccount> account;
    try {
        account = LoginCheck(dm_, session_).check(loginName, password);
    } catch (const DatabaseError& failure) {
        error_ = failure.text();
        return std::nullopt;
    }
    // No account and no exception means the name or password did not match.
    if (!account)
        error_ = QStringLiteral("Please try again. User Name and Password are case sensitive.");
    return account;
}

std::optional<UserAccount> BatchLogin::loginToPost(const QString& loginName, const QString& password,
                                                   const QString& task)
{
    std::optional<UserAccount> account = login(loginName, password);
    // The right is checked only after a successful login, so a failed login keeps its own reason.
    if (account && !account->mayPost) {
        error_ = QStringLiteral("%1 has no right to %2.").arg(loginName, task);
        return std::nullopt;
    }
    return account;
}

} // namespace kiv
