/*
 * Logs in for the eClaims commands, then reads config.txt for the certification id and attachment
 * settings. Those getters hold values only after a login that succeeded; on a refusal, error()
 * says why.
 */
#include "app/EClaimsLogin.h"

#include "app/BatchLogin.h"
#include "data/Config.h"
#include "platform/TerminalPassword.h"

namespace kiv {

std::optional<UserAccount> EClaimsLogin::login(const QString& loginName) {
    if (loginName.isEmpty()) {
        error_ = QStringLiteral("--user LOGINNAME is required.");
        return std::nullopt;
    }
    BatchLogin batch(dm_, configPath_);
    std::optional<UserAccount> account = batch.loginToPost(
        loginName, batchPassword(), QStringLiteral("post summaries, which the eClaims tasks need"));
    if (!account) {
        error_ = batch.error();
        return std::nullopt;
    }
    Config config;
    Config::readFile(configPath_, config);
    certificationId_ = config.certificationId;
    attachmentSettings_ = AttachmentSettings::fromConfig(config);
    return account;
}

} // namespace kiv
