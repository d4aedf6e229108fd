#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

namespace kiv {

struct Config;

// How the insurer's attachments are encrypted, from config.txt: the PEM
// certificate holding the insurer's public key, the MIME type written into
// the attachment and the AES padding ("zero" or "pkcs7").
struct AttachmentSettings {
    QString certificate;
    QString mimeType = QStringLiteral("text/xml");
    QString padding = QStringLiteral("zero");

    static AttachmentSettings fromConfig(const Config& config);
};

// An eClaims attachment: the file encrypted with AES-256-CBC under a fresh
// random key and IV, the key's two halves and the IV each encrypted with the
// insurer's RSA public key (PKCS#1 v1.5), all base64 in one JSON object
// beside the SHA-256 of the file. Only the insurer can open it again.
class AttachmentEncryption {
public:
    enum class Padding { Zeros, Pkcs7 };

    // Reads the certificate; error() says why it cannot be used: unreadable,
    // not yet valid or expired at `now`, or a padding of another name.
    AttachmentEncryption(const AttachmentSettings& settings, const QDateTime& now);
    ~AttachmentEncryption();
    AttachmentEncryption(const AttachmentEncryption&) = delete;
    AttachmentEncryption& operator=(const AttachmentEncryption&) = delete;

    bool ready() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    Padding padding() const { return padding_; }
    // When the certificate stops being valid.
    const QDateTime& expiry() const { return expiry_; }

    // The JSON object {docMimeType, hash, key1, key2, iv, doc}.
    QByteArray encrypt(const QByteArray& document) const;
    // What is wrong with `attachment` as the encryption of `document`, as
    // far as the public key can tell (only the insurer can decrypt it); empty
    // when nothing is.
    QString verify(const QByteArray& attachment, const QByteArray& document) const;
    // Writes `file`.enc whole or not at all; the error text, or empty.
    QString writeBeside(const QString& file, const QByteArray& document) const;

    static QString encryptedName(const QString& file) { return file + QStringLiteral(".enc"); }

private:
    struct Key;
    std::unique_ptr<Key> key_;
    QString mimeType_;
    Padding padding_ = Padding::Zeros;
    QDateTime expiry_;
    QString error_;
};

} // namespace kiv
