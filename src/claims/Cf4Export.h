#pragma once

#include "claims/Cf4Readiness.h"
#include "data/AdmissionId.h"

#include <QDate>
#include <QString>

namespace kiv {

class AttachmentEncryption;
class ClaimData;
class Database;

// One CF4 file to write: the admission, the file, and the claim and
// transmittal ids when the eClaims system has assigned them. With an
// encryption, the insurer's attachment `file`.enc is written beside it.
struct Cf4ExportRequest {
    AdmissionId admission;
    QString file;
    QString claimId;
    QString transmittalId;
    const AttachmentEncryption* encryption = nullptr;
};

// The export of a posted summary as a CF4 file: read-only on the database,
// and the file is written whole or left as it was.
class Cf4Export {
public:
    Cf4Export(Database* database, QString certificationId, QString userName, QDate today)
        : database_(database)
        , certificationId_(std::move(certificationId))
        , userName_(std::move(userName))
        , today_(today) {}

    // Written, with the readiness check's notes; refused, with the reason
    // (the check's refusing findings, one a line); or failed on the
    // database, with the client's text.
    struct Result {
        enum class Outcome { Written, Refused, Failed } outcome;
        QString text;
        QList<Cf4Finding> notes = {};
    };
    Result run(const Cf4ExportRequest& request) const;

    // The eClaims ids hold at most this many characters.
    static constexpr int idWidth = 21;

private:
    QString refusal(const Cf4ExportRequest& request) const;
    QString write(const ClaimData& data, const Cf4ExportRequest& request,
                  QList<Cf4Finding>& notes) const;

    Database* database_;
    QString certificationId_;
    QString userName_;
    QDate today_;
};

} // namespace kiv
