/*
 * Self-tests the eClaims attachment encryption. It builds an AttachmentEncryption from
 * config.txt's settings and the current time, encrypts a fixed sample, verifies the result, and
 * reports the certificate, expiry date, padding and MIME type. With --xml it also keeps the sample
 * and its encrypted copy as files.
 */
#include "app/Ecf4EncryptionCheck.h"

#include "claims/AttachmentEncryption.h"
#include "data/Config.h"

#include <QSaveFile>
#include <QTextStream>

namespace kiv {

namespace {

// Not a multiple of the AES block, so the padding shows.
const QByteArray sample = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<EPCB pUserName=\"KIV encryption self-test\"/>\n";

QString paddingName(AttachmentEncryption::Padding padding) {
    return padding == AttachmentEncryption::Padding::Zeros ? QStringLiteral("zero")
                                                           : QStringLiteral("pkcs7");
}

// Writes the plain sample through QSaveFile, so FILE appears only after a complete write and
// commit, and then has the encryption write its attachment beside it. Returns the error text,
// empty on success.
QString keep(const QString& xml, const AttachmentEncryption& encryption) {
    QSaveFile file(xml);
    if (!file.open(QIODevice::WriteOnly) || file.write(sample) != sample.size() || !file.commit())
        return QStringLiteral("Cannot write %1: %2").arg(xml, file.errorString());
    return encryption.writeBeside(xml, sample);
}

} // namespace

int runEcf4EncryptionCheck(const QString& configPath, const QString& xml, QTextStream& out,
                           QTextStream& err) {
    Config config;
    Config::readFile(configPath, config);
    const AttachmentSettings settings = AttachmentSettings::fromConfig(config);
    const AttachmentEncryption encryption(settings, QDateTime::currentDateTime());
    // When the encryption is not ready, its error is printed with status 1 and nothing is
    // encrypted.
    if (!encryption.ready()) {
        err << encryption.error() << '\n';
        return 1;
    }
    const QString fault = encryption.verify(encryption.encrypt(sample), sample);
    if (!fault.isEmpty()) {
        err << "The encryption failed its self-test: " << fault << ".\n";
        return 1;
    }
    // The expiry is shown as its UTC date in ISO form.
    out << "Certificate " << settings.certificate << ", valid until "
        << encryption.expiry().toUTC().date().toString(Qt::ISODate) << "; padding "
        << paddingName(encryption.padding()) << "; MIME type " << settings.mimeType << ".\n"
        << "A sample of " << sample.size() << " bytes encrypts to a sound attachment.\n";
    if (xml.isEmpty())
        return 0;
    if (const QString failed = keep(xml, encryption); !failed.isEmpty()) {
        err << failed << '\n';
        return 1;
    }
    out << "Sample written to " << xml << " and " << AttachmentEncryption::encryptedName(xml)
        << ".\n";
    return 0;
}

} // namespace kiv
