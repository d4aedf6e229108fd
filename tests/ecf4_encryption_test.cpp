// The eClaims attachment: what the insurer's private key opens again, the
// paddings, and the certificates refused.
#include "claims/AttachmentEncryption.h"
#include "data/Config.h"
#include "support/ThrowawayCertificate.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kiv {
namespace {

// A fixed clock makes certificate validity independent of the day the tests run; the early
// certificate starts two days after it.
const QDateTime now(QDate(2026, 3, 20), QTime(9, 0), Qt::UTC);

class AttachmentEncryptionTest : public testing::Test {
protected:
    // Zero is the padding used unless a case names another.
    AttachmentSettings settings(const QString& padding = QStringLiteral("zero")) const {
        AttachmentSettings s;
        s.certificate = certificateFile;
        s.padding = padding;
        return s;
    }

    QTemporaryDir dir;
    // dir is declared before certificateFile, so the temporary directory already exists when its
    // path is taken.
    QString certificateFile = dir.filePath("insurer.pem");
    // The certificate is valid from a year before the fixed clock to a year after it.
    test::ThrowawayCertificate insurer{now.addYears(-1), now.addYears(1)};
};

TEST_F(AttachmentEncryptionTest, TheInsurersKeyOpensTheFileWithItsHashAndPadding) {
    ASSERT_TRUE(insurer.writePem(certificateFile));
    struct Case {
        QString padding;
        QByteArray document;
        QByteArray padded;
    } cases[] = {
        {"zero", "<EPCB/>", QByteArray("<EPCB/>") + QByteArray(9, '\0')},
        {"zero", QByteArray(32, 'x'), QByteArray(32, 'x')},
        {"pkcs7", "<EPCB/>", QByteArray("<EPCB/>") + QByteArray(9, '\x09')},
        {"pkcs7", QByteArray(32, 'x'), QByteArray(32, 'x') + QByteArray(16, '\x10')},
    };
    for (const Case& c : cases) {
        // A new encryption per case, so each padding setting is read freshly.
        const AttachmentEncryption encryption(settings(c.padding), now);
        ASSERT_TRUE(encryption.ready()) << encryption.error().toStdString();
        const test::ThrowawayCertificate::Opened opened =
            insurer.open(encryption.encrypt(c.document));
        ASSERT_TRUE(opened.ok) << c.padding.toStdString();
        EXPECT_EQ(opened.padded, c.padded) << c.padding.toStdString() << " " << c.document.size();
        EXPECT_EQ(opened.hash,
                  QCryptographicHash::hash(c.document, QCryptographicHash::Sha256).toHex());
        EXPECT_EQ(opened.mimeType, "text/xml");
    }
}

TEST_F(AttachmentEncryptionTest, WritesTheSixFieldsBesideTheFileWithAFreshKeyEachTime) {
    ASSERT_TRUE(insurer.writePem(certificateFile));
    // The config is parsed from memory. The padding is given as "PKCS7" in capitals, which the
    // next checks show still selects Pkcs7.
    QBuffer configText;
    configText.setData("eclaimscert:" + certificateFile.toUtf8() +
                       "\neclaimsmime:application/xml\neclaimspadding:PKCS7\n");
    configText.open(QIODevice::ReadOnly);
    const AttachmentEncryption encryption(AttachmentSettings::fromConfig(Config::read(configText)),
                                          now);
    ASSERT_TRUE(encryption.ready()) << encryption.error().toStdString();
    EXPECT_EQ(encryption.padding(), AttachmentEncryption::Padding::Pkcs7);
    const QString xml = dir.filePath("cf4.xml");
    const QByteArray document = "<EPCB pHciPan=\"H1\"/>\n";
    // An empty return means success.
    ASSERT_EQ(encryption.writeBeside(xml, document), "");
    // writeBeside writes only the .enc file, never the plain xml at the given path.
    EXPECT_FALSE(QFile::exists(xml));
    QFile written(xml + ".enc");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray attachment = written.readAll();
    const QJsonObject json = QJsonDocument::fromJson(attachment).object();
    // QJsonObject sorts its keys, so this checks which six fields exist, not their order in the
    // file.
    EXPECT_EQ(json.keys(), QStringList({"doc", "docMimeType", "hash", "iv", "key1", "key2"}));
    // The raw bytes show the file itself starts with docMimeType then hash, and that the
    // configured MIME type replaces text/xml.
    EXPECT_TRUE(attachment.startsWith("{\"docMimeType\":\"application/xml\",\"hash\":"));
    for (const char* secret : {"key1", "key2", "iv"})
        EXPECT_EQ(QByteArray::fromBase64(json.value(secret).toString().toLatin1()).size(), 256);
    // The document is 21 bytes, so pkcs7 adds eleven 0x0b bytes to reach 32.
    EXPECT_EQ(insurer.open(attachment).padded, document + QByteArray(11, '\x0b'));
    // Neither the key nor the IV is ever fixed: the same file never encrypts alike.
    const QJsonObject again = QJsonDocument::fromJson(encryption.encrypt(document)).object();
    EXPECT_NE(again.value("doc"), json.value("doc"));
}

// Each case must leave encryption not ready, report its message from both error() and writeBeside,
// and create no .enc file.
TEST_F(AttachmentEncryptionTest, RefusesCertificatesItCannotUse) {
    const QString expired = dir.filePath("expired.pem");
    ASSERT_TRUE(test::ThrowawayCertificate(QDateTime(QDate(2014, 9, 30), QTime(8, 25), Qt::UTC),
                                           QDateTime(QDate(2014, 12, 29), QTime(8, 25), Qt::UTC))
                    .writePem(expired));
    const QString early = dir.filePath("early.pem");
    ASSERT_TRUE(test::ThrowawayCertificate(now.addDays(2), now.addYears(1)).writePem(early));
    const QString text = dir.filePath("notes.pem");
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a certificate\n");
    notes.close();
    const QString missing = dir.filePath("missing.pem");
    struct Case {
        QString certificate;
        QString padding;
        QString error;
    } cases[] = {
        {expired, "zero",
         "The eClaims certificate " + expired +
             " expired on 2014-12-29; ask the insurer for the current one."},
        {early, "zero", "The eClaims certificate " + early + " is valid only from 2026-03-22."},
        {text, "zero",
         "Cannot read the eClaims certificate " + text +
             ": it holds no PEM certificate with an RSA public key."},
        {missing, "zero",
         "Cannot read the eClaims certificate " + missing + ": No such file or directory"},
        {"", "zero",
         "config.txt has no \"eclaimscert:\" line: the insurer's certificate is needed to encrypt "
         "the CF4."},
        {expired, "pkcs5",
         "config.txt's \"eclaimspadding:\" reads \"pkcs5\"; it takes zero or pkcs7."},
    };
    for (const Case& c : cases) {
        AttachmentSettings s = settings(c.padding);
        s.certificate = c.certificate;
        const AttachmentEncryption encryption(s, now);
        EXPECT_FALSE(encryption.ready());
        EXPECT_EQ(encryption.error(), c.error);
        const QString xml = dir.filePath("cf4.xml");
        EXPECT_EQ(encryption.writeBeside(xml, "<EPCB/>"), c.error);
        EXPECT_FALSE(QFile::exists(xml + ".enc"));
    }
}

} // namespace
} // namespace kiv
