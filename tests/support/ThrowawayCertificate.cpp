/*
 * Creates a self-signed RSA certificate for a test and opens attachments encrypted to it. The
 * constructor makes a 2048-bit key pair and a certificate valid from `from` to `until`, and
 * writePem() saves the certificate as PEM. open() unwraps the RSA-encrypted AES key and IV from a
 * JSON attachment and decrypts its document with AES-256-CBC, leaving the padding in place. Keys
 * owns the OpenSSL objects, each through a unique_ptr whose Freer deleter calls the matching
 * OpenSSL free function.
 */
#include "support/ThrowawayCertificate.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace kiv::test {

namespace {

// Freer turns a free function, given as a template value, into a deleter type, so Freer<X509_free>
// makes a unique_ptr call X509_free.
template <auto free> struct Freer {
    template <typename T> void operator()(T* p) const { free(p); }
};

// OpenSSL takes unsigned char pointers, while QByteArray holds char, so only the pointer type
// changes here.
const unsigned char* bytesOf(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

struct ThrowawayCertificate::Keys {
    std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>> pair;
    std::unique_ptr<X509, Freer<X509_free>> certificate;

    // Decrypts one RSA PKCS#1 v1.5 block with the private key. The first EVP_PKEY_decrypt, with no
    // output buffer, only reports the size needed. The second fills the buffer and sets size to
    // the real plaintext length, which the array is then shrunk to. Any failing step returns an
    // empty array, which open() rejects by its length.
    QByteArray rsaDecrypt(const QByteArray& secret) const {
        std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX_free>> context(
            EVP_PKEY_CTX_new(pair.get(), nullptr));
        size_t size = 0;
        if (EVP_PKEY_decrypt_init(context.get()) <= 0 ||
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
            EVP_PKEY_decrypt(context.get(), nullptr, &size, bytesOf(secret), secret.size()) <= 0)
            return {};
        QByteArray out(qsizetype(size), Qt::Uninitialized);
        if (EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(out.data()), &size,
                             bytesOf(secret), secret.size()) <= 0)
            return {};
        out.resize(qsizetype(size));
        return out;
    }
};

ThrowawayCertificate::ThrowawayCertificate(const QDateTime& from, const QDateTime& until)
    : keys_(std::make_unique<Keys>()) {
    keys_->pair.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048)));
    keys_->certificate.reset(X509_new());
    X509* x = keys_->certificate.get();
    // Serial 1, the same name as subject and issuer, and a signature made with the certificate's
    // own key over SHA-256 make the certificate self-signed.
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // The validity bounds are set from whole seconds since the epoch, so any milliseconds in
    // `from` and `until` are dropped.
    ASN1_TIME_set(X509_getm_notBefore(x), time_t(from.toSecsSinceEpoch()));
    ASN1_TIME_set(X509_getm_notAfter(x), time_t(until.toSecsSinceEpoch()));
    X509_set_pubkey(x, keys_->pair.get());
    X509_NAME* name = X509_get_subject_name(x);
    // A length of -1 means the text ends at its nul, and a position of -1 appends the CN entry.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("eclaims-test"), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509_sign(x, keys_->pair.get(), EVP_sha256());
}

ThrowawayCertificate::~ThrowawayCertificate() = default;

bool ThrowawayCertificate::writePem(const QString& file) const {
    std::unique_ptr<BIO, Freer<BIO_free>> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), keys_->certificate.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    QFile out(file);
    // Returns false when the file cannot be opened or takes fewer bytes than the PEM text. The
    // text itself stays owned by the memory BIO and goes with it.
    return out.open(QIODevice::WriteOnly) && out.write(data, size) == size;
}

ThrowawayCertificate::Opened ThrowawayCertificate::open(const QByteArray& attachment) const {
    // Malformed JSON gives an empty object; a missing field then decodes to an empty array, and
    // the length check below returns early.
    const QJsonObject json = QJsonDocument::fromJson(attachment).object();
    auto field = [&](const char* name) {
        return QByteArray::fromBase64(json.value(QLatin1String(name)).toString().toLatin1());
    };
    // The key comes in two RSA-encrypted pieces, key1 then key2, joined in that order; together
    // they must come to 32 bytes for AES-256.
    const QByteArray key = keys_->rsaDecrypt(field("key1")) + keys_->rsaDecrypt(field("key2"));
    const QByteArray iv = keys_->rsaDecrypt(field("iv"));
    const QByteArray doc = field("doc");
    Opened opened;
    // The hash and MIME type are copied as given, even when the key or IV is rejected or
    // decryption fails.
    opened.hash = json.value(QLatin1String("hash")).toString().toLatin1();
    opened.mimeType = json.value(QLatin1String("docMimeType")).toString();
    if (key.size() != 32 || iv.size() != 16)
        return opened;
    std::unique_ptr<EVP_CIPHER_CTX, Freer<EVP_CIPHER_CTX_free>> context(EVP_CIPHER_CTX_new());
    // The buffer has room for the document plus one 16-byte block, the most the update and final
    // calls can write together.
    opened.padded.resize(doc.size() + 16);
    auto* out = reinterpret_cast<unsigned char*>(opened.padded.data());
    int written = 0;
    int last = 0;
    // Padding off: the test sees exactly what the encryption appended.
    opened.ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(iv)) ==
            1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &written, bytesOf(doc), int(doc.size())) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out + written, &last) == 1;
    // The buffer is shrunk to what was actually written; when a step fails, only the bytes
    // produced up to that point are kept.
    opened.padded.resize(written + last);
    return opened;
}

} // namespace kiv::test
