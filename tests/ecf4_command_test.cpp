// kiv --export ecf4 and kiv --check ecf4: the login with the posting right,
// what they print and their exit status.
#include "app/Ecf4CheckCommand.h"
#include "app/Ecf4EncryptionCheck.h"
#include "app/Ecf4ExportCommand.h"
#include "support/ClaimFixture.h"
#include "support/DtdCheck.h"
#include "support/TestHospital.h"
#include "support/ThrowawayCertificate.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace kiv {
namespace {

class Ecf4CommandTest : public testing::Test {
protected:
    // Every test starts from a config naming only the test database and a certification id, with
    // KIV_PASSWORD set; TearDown unsets the variable so it does not carry into other tests.
    void SetUp() override {
        qputenv("KIV_PASSWORD", "pw");
        writeConfig("");
    }
    // WriteOnly truncates, so each call replaces the whole config rather than adding to it. Extra
    // lines go in `more`, after the fixed lines, and each must end in a newline.
    void writeConfig(const QByteArray& more) {
        QFile file(config());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\ncertificationid:CERT-0042\n" +
                   more);
    }
    // The insurer's certificate, named by config.txt.
    void useCertificate(const test::ThrowawayCertificate& insurer, const QByteArray& more = "") {
        // The PEM sits beside config.txt. Because writeConfig rewrites the file, any other setting
        // a test needs, such as a padding line, must travel in `more` too.
        const QString pem = dir.filePath("insurer.pem");
        ASSERT_TRUE(insurer.writePem(pem));
        writeConfig("eclaimscert:" + pem.toUtf8() + "\n" + more);
    }
    // An unreadable or missing file comes back empty, so a comparison against it fails instead of
    // aborting the test.
    static QByteArray contents(const QString& name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void TearDown() override { qunsetenv("KIV_PASSWORD"); }

    QString config() const { return dir.filePath("config.txt"); }
    // The streams append to the out and err members, so tests that run several commands clear them
    // between runs. The admission goes in as its decimal text; admission 0 becomes "0", which the
    // command rejects as missing.
    int exportAs(const QString& user, qint64 admission, const QString& xml, bool encrypt = false) {
        QTextStream o(&out);
        QTextStream e(&err);
        return runEcf4Export({QString::number(admission), xml, "CLM-7", "", user, encrypt},
                             config(), o, e);
    }
    // With no xml path, only the check runs. With a path, the sample and its .enc are written
    // there.
    int selfTest(const QString& xml = {}) {
        QTextStream o(&out);
        QTextStream e(&err);
        return runEcf4EncryptionCheck(config(), xml, o, e);
    }
    // std::nullopt passes no claim number; a given string is checked against the eClaims
    // claim-number length.
    int checkAs(const QString& user, qint64 admission,
                const std::optional<QString>& claim = std::nullopt) {
        QTextStream o(&out);
        QTextStream e(&err);
        return runEcf4Check(QString::number(admission), claim, user, config(), o, e);
    }

    // The fixture takes the hospital by reference, so hospital must be declared, and therefore
    // constructed, first.
    test::TestHospital hospital;
    test::ClaimFixture fixture{hospital};
    QTemporaryDir dir;
    QString out;
    QString err;
};

TEST_F(Ecf4CommandTest, ExportWritesAValidFile) {
    const QString xml = dir.filePath("cf4.xml");
    EXPECT_EQ(exportAs("DRREYES", fixture.admission, xml), 0) << err.toStdString();
    // The uncoded drug yields only a note. The export still returns 0, and the note comes before
    // the line naming the written file.
    EXPECT_EQ(out, QStringLiteral("note %1: Drugs and Medicine / VITAMIN B COMPLEX: sent by its "
                                  "description: it has no insurer's drug code\n"
                                  "CF4 of admission %1 written to %2\n")
                       .arg(fixture.admission)
                       .arg(xml));
    EXPECT_EQ(err, "");
    // An empty string from cf4DtdErrors means the written file raised no DTD errors.
    EXPECT_EQ(test::cf4DtdErrors({xml}), "");
}

TEST_F(Ecf4CommandTest, ExportEncryptsTheFileForTheInsurer) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const test::ThrowawayCertificate insurer(now.addYears(-1), now.addYears(1));
    useCertificate(insurer);
    const QString xml = dir.filePath("cf4.xml");
    // The config has no eclaimspadding line, so the zero-padding checks below rely on that being
    // the default.
    EXPECT_EQ(exportAs("DRREYES", fixture.admission, xml, true), 0) << err.toStdString();
    EXPECT_TRUE(out.endsWith(
        QStringLiteral("CF4 of admission %1 written to %2 and encrypted to %2.enc\n")
            .arg(fixture.admission)
            .arg(xml)))
        << out.toStdString();
    const QByteArray document = contents(xml);
    const test::ThrowawayCertificate::Opened opened = insurer.open(contents(xml + ".enc"));
    ASSERT_TRUE(opened.ok);
    // The decrypted block starts with the exact plain file. Whatever follows must be all zero
    // bytes.
    EXPECT_EQ(opened.padded.first(document.size()), document);
    EXPECT_EQ(opened.padded.sliced(document.size()),
              QByteArray(opened.padded.size() - document.size(), '\0'));
    // The hash is the hex SHA-256 of the unpadded document, not of the padded block.
    EXPECT_EQ(opened.hash, QCryptographicHash::hash(document, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(opened.mimeType, "text/xml");
}

TEST_F(Ecf4CommandTest, ExportWithAnExpiredCertificateWritesNothing) {
    const QDateTime expiry(QDate(2014, 12, 29), QTime(8, 25), Qt::UTC);
    useCertificate(test::ThrowawayCertificate(expiry.addDays(-90), expiry));
    const QString xml = dir.filePath("cf4.xml");
    // The expiry is caught before anything is written: the exit status is 1, and neither cf4.xml
    // nor cf4.xml.enc exists afterwards.
    EXPECT_EQ(exportAs("DRREYES", fixture.admission, xml, true), 1);
    EXPECT_EQ(err, "The eClaims certificate " + dir.filePath("insurer.pem") +
                       " expired on 2014-12-29; ask the insurer for the current one.\n");
    EXPECT_EQ(out, "");
    EXPECT_FALSE(QFile::exists(xml));
    EXPECT_FALSE(QFile::exists(xml + ".enc"));
}

TEST_F(Ecf4CommandTest, EncryptionSelfTestKeepsASampleTheInsurerCanOpen) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const test::ThrowawayCertificate insurer(now.addYears(-1), now.addYears(1));
    // Each pass rewrites the config with a different padding and clears out. The last pass leaves
    // pkcs7 in place for the sample run below.
    for (const QByteArray padding : {"zero", "pkcs7"}) {
        useCertificate(insurer, "eclaimspadding:" + padding + "\n");
        out.clear();
        EXPECT_EQ(selfTest(), 0) << err.toStdString();
        const QString opening = "Certificate " + dir.filePath("insurer.pem") + ", valid until " +
                                now.addYears(1).date().toString(Qt::ISODate) + "; padding " +
                                padding + "; MIME type text/xml.\n";
        // The sample size, 84 bytes, is fixed and independent of the certificate or padding.
        EXPECT_EQ(out, opening + "A sample of 84 bytes encrypts to a sound attachment.\n");
    }
    const QString xml = dir.filePath("sample.xml");
    out.clear();
    EXPECT_EQ(selfTest(xml), 0) << err.toStdString();
    EXPECT_TRUE(out.endsWith("Sample written to " + xml + " and " + xml + ".enc.\n"));
    const QByteArray sample = contents(xml);
    ASSERT_EQ(sample.size(), 84);
    const test::ThrowawayCertificate::Opened opened = insurer.open(contents(xml + ".enc"));
    // Under pkcs7, 84 bytes pad to 96, so 12 bytes each holding 0x0c follow the sample.
    EXPECT_EQ(opened.padded, sample + QByteArray(12, '\x0c'));
    EXPECT_EQ(opened.hash, QCryptographicHash::hash(sample, QCryptographicHash::Sha256).toHex());

    // Rewriting without `more` drops the eclaimscert line, so the self-test must fail with status
    // 1 and print nothing to out.
    writeConfig("");
    out.clear();
    EXPECT_EQ(selfTest(), 1);
    EXPECT_EQ(err, "config.txt has no \"eclaimscert:\" line: the insurer's certificate is needed "
                   "to encrypt the CF4.\n");
    EXPECT_EQ(out, "");
}

TEST_F(Ecf4CommandTest, ExportRefusals) {
    // The added admission has CF4POSTED set to N, so its summary counts as not posted.
    const qint64 draft = fixture.addAdmission({}, {{"CF4POSTED", "N"}});
    const QString xml = dir.filePath("cf4.xml");
    struct Case {
        QString user;
        qint64 admission;
        int status;
        QString err;
    } cases[] = {
        {"DRREYES", draft, 1,
         QStringLiteral("The clinical summary of admission %1 is not posted. Only a posted summary "
                        "can be exported.\n")
             .arg(draft)},
        {"NURSE", fixture.admission, 2,
         "NURSE has no right to post summaries, which the eClaims tasks need.\n"},
        {"", fixture.admission, 2, "--user LOGINNAME is required.\n"},
        {"DRREYES", 0, 2, "--export ecf4 needs --admission ID and --xml FILE.\n"},
    };
    // Status 1 marks a refusal about the data, status 2 a refusal about the user or the arguments.
    // In every case nothing goes to out and no xml file is created.
    for (const Case& c : cases) {
        out.clear();
        err.clear();
        EXPECT_EQ(exportAs(c.user, c.admission, xml), c.status) << c.err.toStdString();
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(out, "");
        EXPECT_FALSE(QFile::exists(xml));
    }
}

TEST_F(Ecf4CommandTest, CheckMarksFindingsAndNotesAndFailsOnlyOnAFinding) {
    const QString id = QString::number(fixture.admission);
    const QString uncoded = "note " + id +
                            ": Drugs and Medicine / VITAMIN B COMPLEX: sent by its description: it "
                            "has no insurer's drug code\n";
    // With only a note, the check prints it and still returns 0.
    EXPECT_EQ(checkAs("DRREYES", fixture.admission), 0) << err.toStdString();
    EXPECT_EQ(out, uncoded);
    out.clear();
    // A five-character temperature and a ticked pain with no site each become a finding.
    hospital.db().exec("UPDATE HIS_PHICCF4 SET VITALTEMP = '38.55', PAIN_SITE = NULL "
                       "WHERE HOSPITALRECORDID = ?",
                       {fixture.admission});
    // The 13-character claim id exceeds the 12 allowed, but it is reported only as a note. The two
    // findings alone turn the status to 1.
    EXPECT_EQ(checkAs("DRREYES", fixture.admission, "2026031000011"), 1);
    EXPECT_EQ(out, "note " + id +
                       ": eClaims / Claim ID: \"2026031000011\" is longer than the 12 characters "
                       "of an eClaims claim number\n"
                       "finding " +
                       id +
                       ": Pertinent Signs and Symptoms / ROS / Pain (site): Pain is ticked "
                       "without a site\n"
                       "finding " +
                       id + ": Physical Examination A / Temp: \"38.55\" is longer than four "
                            "characters\n" +
                       uncoded);
    out.clear();
    // A user without the posting right gets status 2, and nothing is printed to out.
    EXPECT_EQ(checkAs("NURSE", fixture.admission), 2);
    EXPECT_EQ(out, "");
}

TEST_F(Ecf4CommandTest, ExportNeverWritesOverTheFilesInUse) {
    // cf4.xml becomes a link to config.txt, so the second pass aims the export at the config
    // through another name.
    ASSERT_TRUE(QFile::link(config(), dir.filePath("cf4.xml")));
    for (const QString& xml : {hospital.file(), dir.filePath("cf4.xml")}) {
        out.clear();
        err.clear();
        // canonicalFilePath follows the link, so the size is taken from the real target file.
        const QFileInfo before(QFileInfo(xml).canonicalFilePath());
        const qint64 size = before.size();
        EXPECT_EQ(exportAs("DRREYES", fixture.admission, xml), 2);
        EXPECT_TRUE(err.startsWith("Cannot write " + xml + ": it is the ")) << err.toStdString();
        // A fresh QFileInfo is built because the earlier one caches its size; an unchanged size
        // shows the target was not overwritten.
        EXPECT_EQ(QFileInfo(before.filePath()).size(), size);
    }
}

} // namespace
} // namespace kiv
