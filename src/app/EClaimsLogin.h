#pragma once

#include "app/LoginCheck.h"
#include "claims/AttachmentEncryption.h"

#include <QString>
#include <optional>

namespace kiv {

class Tdm_1;

// The login of the eClaims commands: BatchLogin with the password from
// KIV_PASSWORD or the terminal, and the posting right the eClaims menu asks
// for. Also reads the certification id and the attachment settings of
// config.txt.
class EClaimsLogin {
public:
    EClaimsLogin(Tdm_1& dm, QString configPath)
        : dm_(dm)
        , configPath_(std::move(configPath)) {}

    std::optional<UserAccount> login(const QString& loginName);
    const QString& error() const { return error_; }
    const QString& certificationId() const { return certificationId_; }
    const AttachmentSettings& attachmentSettings() const { return attachmentSettings_; }

private:
    Tdm_1& dm_;
    QString configPath_;
    QString error_;
    QString certificationId_;
    AttachmentSettings attachmentSettings_;
};

} // namespace kiv
