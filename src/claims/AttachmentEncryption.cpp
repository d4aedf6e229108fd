/*
 * Turns a document into the insurer's encrypted JSON attachment and checks such an attachment from
 * the outside. The constructor does all the setup once: it parses the padding name, loads the PEM
 * certificate, requires an RSA key and checks the validity window at `now`. The first problem it
 * meets goes into error_ and ends the constructor, so key_ is set only when every check passed,
 * and ready() reports exactly that. encrypt draws a fresh AES key and IV, RSA-encrypts the key
 * halves and the IV, AES-encrypts the document and assembles the JSON by hand. writeBeside wraps
 * encrypt in an all-or-nothing file save, and verify checks an attachment's shape against the
 * document without decrypting anything.
 */
#include "claims/AttachmentEncryption.h"

#include "data/Config.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <optional>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace kiv {

namespace {

// Adapts an OpenSSL free function into a unique_ptr deleter, so every handle below is released on
// each early return.
template <auto free> struct Freer {
    template <typename T> void operator()(T* p) const { free(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX_free>>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, Freer<EVP_CIPHER_CTX_free>>;

// The AES-256 key is 32 bytes, sent as two 16-byte halves. Each half is RSA-encrypted on its own,
// as is the 16-byte IV, which is also the AES block size.
constexpr int keyHalf = 16;
constexpr int block = 16;

// struct tm counts years from 1900 and months from 0, hence the two offsets. A time that cannot be
// converted gives an invalid QDateTime, which the constructor then treats as an unusable
// certificate.
QDateTime fromAsn1(const ASN1_TIME* time) {
    tm t{};
    if (!ASN1_TIME_to_tm(time, &t))
        return {};
    return {QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
            Qt::UTC};
}

// Only used in error messages; the date is shown in UTC.
QString day(const QDateTime& moment) {
    return moment.toUTC().date().toString(Qt::ISODate);
}

// An empty result marks failure, which encrypt tests with isEmpty before using the bytes.
QByteArray randomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), size) != 1)
        return {};
    return bytes;
}

const unsigned char* bytesOf(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// RSA with PKCS#1 v1.5 padding, as both of the insurer's own kits use it.
QByteArray rsaEncrypt(EVP_PKEY* key, const QByteArray& secret) {
    // EVP_PKEY_encrypt is called twice. The first call, with a null output, only reports the
    // largest output size; the second writes the ciphertext and updates `size` to what was really
    // written. Any failing step returns an empty array, which encrypt treats as failure.
    const KeyContext context(EVP_PKEY_CTX_new(key, nullptr));
    size_t size = 0;
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
        EVP_PKEY_encrypt(context.get(), nullptr, &size, bytesOf(secret), size_t(secret.size())) <=
            0)
        return {};
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(out.data()), &size,
                         bytesOf(secret), size_t(secret.size())) <= 0)
        return {};
    out.resize(qsizetype(size));
    return out;
}

// Zero padding adds 0x00 bytes only up to the next whole block, as the
// insurer's C# kit does; PKCS#7 always adds a block's worth or less.
std::optional<QByteArray> aesEncrypt(const QByteArray& document, const QByteArray& key,
                                     const QByteArray& iv, AttachmentEncryption::Padding padding) {
    // Under zero padding the block is filled here and OpenSSL's own padding is switched off; under
    // PKCS#7 OpenSSL pads. A 20-byte document becomes 32 bytes under either mode, while a 32-byte
    // document stays 32 under zeros and becomes 48 under PKCS#7. An empty document under zeros
    // gives an empty ciphertext.
    QByteArray plain = document;
    const bool zeros = padding == AttachmentEncryption::Padding::Zeros;
    if (zeros && plain.size() % block != 0)
        plain.append(block - plain.size() % block, '\0');
    const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(iv)) !=
            1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), zeros ? 0 : 1) != 1)
        return std::nullopt;
    // One spare block leaves room for the full padding block that EncryptFinal may add under
    // PKCS#7.
    QByteArray out(plain.size() + block, Qt::Uninitialized);
    auto* at = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_EncryptUpdate(context.get(), at, &written, bytesOf(plain), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), at + written, &last) != 1)
        return std::nullopt;
    // Trimmed to the bytes actually produced by the update and final steps together.
    out.resize(written + last);
    return out;
}

// Serialises a one-element array and strips its brackets, which yields the text as a quoted and
// escaped JSON string. For example, text/xml comes out as "text/xml" with its quotes.
QByteArray jsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

// Keeps the OpenSSL key type out of the header; it is held only when the certificate passed every
// check.
struct AttachmentEncryption::Key {
    PKey key;
};

// A blank or whitespace-only config value keeps the struct's default. The padding is lowercased,
// so "PKCS7" also matches the constructor's "pkcs7".
AttachmentSettings AttachmentSettings::fromConfig(const Config& config) {
    AttachmentSettings settings;
    settings.certificate = config.eclaimsCert.trimmed();
    if (!config.eclaimsMime.trimmed().isEmpty())
        settings.mimeType = config.eclaimsMime.trimmed();
    if (!config.eclaimsPadding.trimmed().isEmpty())
        settings.padding = config.eclaimsPadding.trimmed().toLower();
    return settings;
}

// The checks run in this order: padding name, certificate name, file, PEM parse, RSA key, expiry,
// start. Each failure returns early with key_ still null.
AttachmentEncryption::AttachmentEncryption(const AttachmentSettings& settings, const QDateTime& now)
    : mimeType_(settings.mimeType) {
    if (settings.padding == QLatin1String("pkcs7"))
        padding_ = Padding::Pkcs7;
    else if (settings.padding != QLatin1String("zero")) {
        error_ = QStringLiteral("config.txt's \"eclaimspadding:\" reads \"%1\"; it takes zero or "
                                "pkcs7.")
                     .arg(settings.padding);
        return;
    }
    const QString name = settings.certificate;
    if (name.isEmpty()) {
        error_ =
            QStringLiteral("config.txt has no \"eclaimscert:\" line: the insurer's certificate "
                           "is needed to encrypt the CF4.");
        return;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("Cannot read the eClaims certificate %1: %2")
                     .arg(name, file.errorString());
        return;
    }
    const QByteArray pem = file.readAll();
    const Bio bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    const Certificate certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
    // X509_get_pubkey returns a new reference, which PKey then owns and frees.
    PKey key(certificate ? X509_get_pubkey(certificate.get()) : nullptr);
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA")) {
        error_ = QStringLiteral("Cannot read the eClaims certificate %1: it holds no PEM "
                                "certificate with an RSA public key.")
                     .arg(name);
        return;
    }
    // expiry_ is kept even when a later check fails, so the error message can show it.
    expiry_ = fromAsn1(X509_get0_notAfter(certificate.get()));
    const QDateTime start = fromAsn1(X509_get0_notBefore(certificate.get()));
    // An expiry that cannot be read is reported the same way as a passed one.
    if (!expiry_.isValid() || now > expiry_) {
        error_ = QStringLiteral("The eClaims certificate %1 expired on %2; ask the insurer for the "
                                "current one.")
                     .arg(name, day(expiry_));
        return;
    }
    if (!start.isValid() || now < start) {
        error_ = QStringLiteral("The eClaims certificate %1 is valid only from %2.")
                     .arg(name, day(start));
        return;
    }
    key_ = std::make_unique<Key>(Key{std::move(key)});
}

AttachmentEncryption::~AttachmentEncryption() = default;

// Any failure, including a constructor error, gives an empty result. The key and IV are new on
// each call, so two encryptions of the same document differ in every field except docMimeType and
// hash.
QByteArray AttachmentEncryption::encrypt(const QByteArray& document) const {
    if (!ready())
        return {};
    const QByteArray key = randomBytes(2 * keyHalf);
    const QByteArray iv = randomBytes(block);
    if (key.isEmpty() || iv.isEmpty())
        return {};
    // Each element is an RSA ciphertext as long as the key's modulus. An empty element means that
    // RSA step failed.
    const QByteArray secrets[] = {
        rsaEncrypt(key_->key.get(), key.first(keyHalf)),
        rsaEncrypt(key_->key.get(), key.sliced(keyHalf)),
        rsaEncrypt(key_->key.get(), iv),
    };
    // The AES step runs before the RSA results are checked; a failure of either discards the whole
    // attachment.
    const std::optional<QByteArray> doc = aesEncrypt(document, key, iv, padding_);
    if (!doc || std::ranges::any_of(secrets, &QByteArray::isEmpty))
        return {};
    // The hash is taken over the plaintext document, in lowercase hex, which verify recomputes the
    // same way.
    const QByteArray hash = QCryptographicHash::hash(document, QCryptographicHash::Sha256).toHex();
    // The fields in the order of the insurer's guide.
    return "{\"docMimeType\":" + jsonString(mimeType_) + ",\"hash\":\"" + hash + "\",\"key1\":\"" +
           secrets[0].toBase64() + "\",\"key2\":\"" + secrets[1].toBase64() + "\",\"iv\":\"" +
           secrets[2].toBase64() + "\",\"doc\":\"" + doc->toBase64() + "\"}\n";
}

QString AttachmentEncryption::verify(const QByteArray& attachment,
                                     const QByteArray& document) const {
    // Input that is not a JSON object parses to an empty object, which then fails the key check
    // below.
    const QJsonObject json = QJsonDocument::fromJson(attachment).object();
    auto field = [&](const char* name) { return json.value(QLatin1String(name)).toString(); };
    auto decoded = [&](const char* name) { return QByteArray::fromBase64(field(name).toLatin1()); };
    // QJsonObject lists its keys in alphabetical order.
    if (json.keys() != QStringList({"doc", "docMimeType", "hash", "iv", "key1", "key2"}))
        return QStringLiteral("the attachment does not hold exactly docMimeType, hash, key1, key2, "
                              "iv and doc");
    // The MIME type must match this instance's setting exactly.
    if (field("docMimeType") != mimeType_)
        return QStringLiteral("the MIME type is not %1").arg(mimeType_);
    if (field("hash") !=
        QLatin1String(QCryptographicHash::hash(document, QCryptographicHash::Sha256).toHex()))
        return QStringLiteral("the hash is not the file's SHA-256");
    // PKCS#1 v1.5 output always has the modulus length, so each decoded secret must be exactly
    // that many bytes.
    const int secretSize = EVP_PKEY_get_size(key_->key.get());
    for (const char* secret : {"key1", "key2", "iv"})
        if (decoded(secret).size() != secretSize)
            return QStringLiteral("%1 is not %2 bytes long")
                .arg(QLatin1String(secret))
                .arg(secretSize);
    // Predicts the ciphertext length from the plaintext length alone. For 20 bytes: zeros gives 32
    // and PKCS#7 gives 20/16*16+16 = 32. For 32 bytes: zeros gives 32 and PKCS#7 gives 48. For 0
    // bytes: zeros gives 0 and PKCS#7 gives 16.
    const qsizetype whole = (document.size() + block - 1) / block * block;
    const qsizetype padded =
        padding_ == Padding::Zeros ? whole : document.size() / block * block + block;
    if (decoded("doc").size() != padded)
        return QStringLiteral("the encrypted file is not %1 bytes long").arg(padded);
    return {};
}

// Returns the constructor's error unchanged when not ready, so the caller sees the configuration
// problem rather than an encryption failure.
QString AttachmentEncryption::writeBeside(const QString& file, const QByteArray& document) const {
    const QString name = encryptedName(file);
    if (!ready())
        return error_;
    const QByteArray attachment = encrypt(document);
    if (attachment.isEmpty())
        return QStringLiteral("Cannot encrypt %1: OpenSSL failed.").arg(file);
    // QSaveFile writes to a temporary file and replaces `name` only on commit, so a failed write
    // leaves any earlier .enc untouched.
    QSaveFile out(name);
    if (!out.open(QIODevice::WriteOnly) || out.write(attachment) != attachment.size() ||
        !out.commit())
        return QStringLiteral("Cannot write %1: %2").arg(name, out.errorString());
    return {};
}

} // namespace kiv
