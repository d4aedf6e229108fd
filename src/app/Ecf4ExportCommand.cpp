/*
 * Runs the eClaims CF4 export for one admission. It checks the arguments, refuses an XML path that
 * is a file in use, and logs in through EClaimsLogin. It then runs Cf4Export with the login's
 * certification id, the account name and today's date, optionally encrypting.
 */
#include "app/Ecf4ExportCommand.h"

#include "app/EClaimsLogin.h"
#include "claims/AttachmentEncryption.h"
#include "claims/Cf4Export.h"
#include "data/DataModule.h"
#include "data/FilesInUse.h"

#include <QTextStream>
#include <optional>

namespace kiv {

int runEcf4Export(const Ecf4ExportArguments& arguments, const QString& configPath, QTextStream& out,
                  QTextStream& err) {
    bool number = false;
    const qint64 id = arguments.admission.toLongLong(&number);
    if (!number || id <= 0 || arguments.xml.isEmpty()) {
        err << "--export ecf4 needs --admission ID and --xml FILE.\n";
        return 2;
    }
    // FilesInUse for the config decides whether the output path may be written; a refusal stops
    // with status 2 before any login.
    if (const QString refused = FilesInUse::of(configPath).refusal(arguments.xml);
        !refused.isEmpty()) {
        err << refused << '\n';
        return 2;
    }
    Tdm_1 dm;
    EClaimsLogin login(dm, configPath);
    const std::optional<UserAccount> account = login.login(arguments.user);
    if (!account) {
        err << login.error() << '\n';
        return 2;
    }
    const Cf4Export exporter(dm.database(), login.certificationId(), account->name,
                             QDate::currentDate());
    // The encryption exists only with --encrypt, and the exporter receives a pointer to it or
    // nullptr.
    std::optional<AttachmentEncryption> encryption;
    if (arguments.encrypt)
        encryption.emplace(login.attachmentSettings(), QDateTime::currentDateTime());
    const Cf4Export::Result result =
        exporter.run({AdmissionId(id), arguments.xml, arguments.claim, arguments.transmittal,
                      encryption ? &*encryption : nullptr});
    // Any outcome other than Written gives status 1 with the result's text; notes are printed only
    // on success.
    if (result.outcome != Cf4Export::Result::Outcome::Written) {
        err << result.text << '\n';
        return 1;
    }
    for (const Cf4Finding& note : result.notes)
        out << note.line() << '\n';
    out << "CF4 of admission " << id << " written to " << arguments.xml;
    if (encryption)
        out << " and encrypted to " << AttachmentEncryption::encryptedName(arguments.xml);
    out << '\n';
    return 0;
}

} // namespace kiv
