#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <memory>

namespace kiv::test {

// A fresh 2048-bit RSA key pair with a self-signed certificate, standing in
// for the insurer's: the certificate goes to a PEM file, the private key
// stays here to open the attachments again.
class ThrowawayCertificate {
public:
    // Valid from `from` until `until`.
    ThrowawayCertificate(const QDateTime& from, const QDateTime& until);
    ~ThrowawayCertificate();

    bool writePem(const QString& file) const;

    // What an eClaims attachment (JSON) decrypts to, its padding left as
    // it came out of AES-256-CBC, and the hash it claims.
    struct Opened {
        QByteArray padded;
        QByteArray hash;
        QString mimeType;
        bool ok = false;
    };
    Opened open(const QByteArray& attachment) const;

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
};

} // namespace kiv::test
