/*
 * Exports one admission's posted clinical summary to a CF4 file. run first refuses a bad request
 * before touching the database, then reads the scope of that single admission, turning a database
 * error into Failed. write then requires the case to exist and be posted, and applies the
 * readiness check: refusing findings stop the export, while the other findings are returned as
 * notes. The document is built in memory from the header and the case, saved whole, and, when an
 * encryption is given, followed by the encrypted attachment from the same bytes.
 */
#include "claims/Cf4Export.h"

#include "claims/AttachmentEncryption.h"
#include "claims/Cf4Case.h"
#include "claims/Cf4Mapping.h"
#include "claims/Cf4Writer.h"
#include "data/DatabaseError.h"

#include <QBuffer>
#include <QSaveFile>

namespace kiv {

namespace {

QString admissionText(AdmissionId admission) {
    return QString::number(admission.value());
}

} // namespace

// What is wrong with the request before anything is read.
QString Cf4Export::refusal(const Cf4ExportRequest& request) const {
    // The first failing check is the one reported. The id widths are checked on the ids as
    // entered, before write trims them.
    if (!request.admission.isValid())
        return QStringLiteral("Please enter the admission's hospital record number.");
    if (request.file.trimmed().isEmpty())
        return QStringLiteral("Please enter the file to write the CF4 to.");
    if (request.claimId.size() > idWidth || request.transmittalId.size() > idWidth)
        return QStringLiteral("The claim and transmittal ids have at most %1 characters.")
            .arg(idWidth);
    if (certificationId_.trimmed().isEmpty())
        return QStringLiteral("config.txt has no \"certificationid:\" line: the eClaims software "
                              "certification id is needed for the CF4.");
    // An encryption that cannot be used refuses the export, with its own message, before anything
    // is read.
    if (request.encryption && !request.encryption->ready())
        return request.encryption->error();
    return {};
}

Cf4Export::Result Cf4Export::run(const Cf4ExportRequest& request) const {
    using Outcome = Result::Outcome;
    if (const QString refused = refusal(request); !refused.isEmpty())
        return {Outcome::Refused, refused};
    // A missing database is reported as a failure, not a refusal.
    if (!database_)
        return {Outcome::Failed, DatabaseError::notConnected().text()};
    ClaimData data;
    // Only DatabaseError is caught and turned into Failed; any other exception passes on to the
    // caller.
    try {
        data.read(database_, ClaimScope::one(request.admission));
    } catch (const DatabaseError& failure) {
        return {Outcome::Failed, failure.text()};
    }
    QList<Cf4Finding> notes;
    // Problems found while writing, including file errors, come back as Refused. The notes are
    // returned only with Written.
    const QString refused = write(data, request, notes);
    if (!refused.isEmpty())
        return {Outcome::Refused, refused};
    return {Outcome::Written, {}, notes};
}

QString Cf4Export::write(const ClaimData& data, const Cf4ExportRequest& request,
                         QList<Cf4Finding>& notes) const {
    const Cf4Case* c = data.caseOf(request.admission);
    const QString id = admissionText(request.admission);
    if (!c)
        return QStringLiteral("Admission %1 was not found.").arg(id);
    if (!c->posted())
        return QStringLiteral("The clinical summary of admission %1 is not posted. Only a posted "
                              "summary can be exported.")
            .arg(id);
    // The readiness check's rules, so that the check and the export agree.
    QStringList findings;
    // Findings that refuse are collected as text lines; the rest become notes. Notes gathered here
    // are dropped if the export is then refused.
    for (const Cf4Finding& finding : Cf4Readiness(today_, request.claimId).check(*c)) {
        if (finding.refuses())
            findings << finding.line();
        else
            notes << finding;
    }
    if (!findings.isEmpty())
        return QStringLiteral("The insurer would return the CF4 of admission %1:\n%2")
            .arg(id, findings.join(QLatin1Char('\n')));
    const Cf4Header header{certificationId_.trimmed(), data.accreditation(),
                           request.claimId.trimmed(),  request.transmittalId.trimmed(),
                           userName_.trimmed(),        today_};
    // The document is completed in memory first, so the file is opened only once the whole content
    // exists.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    writeCf4(document, *c, header);
    // QSaveFile replaces the file only on commit, so a failed write leaves the earlier file as it
    // was.
    QSaveFile file(request.file);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.data()) != document.size() ||
        !file.commit())
        return QStringLiteral("Cannot write %1: %2").arg(request.file, file.errorString());
    // The CF4 file is already committed when the attachment is written. An attachment error is
    // therefore returned with the CF4 itself on disk.
    if (request.encryption)
        return request.encryption->writeBeside(request.file, document.data());
    return {};
}

} // namespace kiv
