// kiv --export ecf4 and kiv --check ecf4: the login with the posting right,
// what they print and their exit status.
#include "app/Ecf4CheckCommand.h"
#include "app/Ecf4ExportCommand.h"
#include "support/ClaimFixture.h"
#include "support/DtdCheck.h"
#include "support/TestHospital.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace kiv {
namespace {

class Ecf4CommandTest : public testing::Test {
protected:
    void SetUp() override {
        qputenv("KIV_PASSWORD", "pw");
        QFile file(config());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\ncertificationid:CERT-0042\n");
    }
    void TearDown() override { qunsetenv("KIV_PASSWORD"); }

    QString config() const { return dir.filePath("config.txt"); }
    int exportAs(const QString& user, qint64 admission, const QString& xml) {
        QTextStream o(&out);
        QTextStream e(&err);
        return runEcf4Export({QString::number(admission), xml, "CLM-7", "", user}, config(), o, e);
    }
    int checkAs(const QString& user, qint64 admission) {
        QTextStream o(&out);
        QTextStream e(&err);
        return runEcf4Check(QString::number(admission), user, config(), o, e);
    }

    test::TestHospital hospital;
    test::ClaimFixture fixture{hospital};
    QTemporaryDir dir;
    QString out;
    QString err;
};

TEST_F(Ecf4CommandTest, ExportWritesAValidFile) {
    const QString xml = dir.filePath("cf4.xml");
    EXPECT_EQ(exportAs("DRREYES", fixture.admission, xml), 0) << err.toStdString();
    EXPECT_EQ(
        out, QStringLiteral("CF4 of admission %1 written to %2\n").arg(fixture.admission).arg(xml));
    EXPECT_EQ(err, "");
    EXPECT_EQ(test::cf4DtdErrors({xml}), "");
}

TEST_F(Ecf4CommandTest, ExportRefusals) {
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
    for (const Case& c : cases) {
        out.clear();
        err.clear();
        EXPECT_EQ(exportAs(c.user, c.admission, xml), c.status) << c.err.toStdString();
        EXPECT_EQ(err, c.err);
        EXPECT_EQ(out, "");
        EXPECT_FALSE(QFile::exists(xml));
    }
}

TEST_F(Ecf4CommandTest, CheckPrintsOneLinePerFindingAndFailsUnlessClean) {
    EXPECT_EQ(checkAs("DRREYES", fixture.admission), 0) << err.toStdString();
    EXPECT_EQ(out, "");
    hospital.db().exec("UPDATE HIS_PHICCF4 SET VITALTEMP = '38.55', PAIN_SITE = NULL "
                       "WHERE HOSPITALRECORDID = ?",
                       {fixture.admission});
    EXPECT_EQ(checkAs("DRREYES", fixture.admission), 1);
    const QString id = QString::number(fixture.admission);
    EXPECT_EQ(out,
              id +
                  ": Pertinent Signs and Symptoms / ROS / Pain (site): Pain is ticked without "
                  "a site\n" +
                  id +
                  ": Physical Examination A / Temp: \"38.55\" is longer than four characters\n");
    out.clear();
    EXPECT_EQ(checkAs("NURSE", fixture.admission), 2);
    EXPECT_EQ(out, "");
}

TEST_F(Ecf4CommandTest, ExportNeverWritesOverTheFilesInUse) {
    ASSERT_TRUE(QFile::link(config(), dir.filePath("cf4.xml")));
    for (const QString& xml : {hospital.file(), dir.filePath("cf4.xml")}) {
        out.clear();
        err.clear();
        const QFileInfo before(QFileInfo(xml).canonicalFilePath());
        const qint64 size = before.size();
        EXPECT_EQ(exportAs("DRREYES", fixture.admission, xml), 2);
        EXPECT_TRUE(err.startsWith("Cannot write " + xml + ": it is the ")) << err.toStdString();
        EXPECT_EQ(QFileInfo(before.filePath()).size(), size);
    }
}

} // namespace
} // namespace kiv
