// The login of the command-line tasks: config.txt, the connection and the
// login dialog's own check and rights.
#include "app/BatchLogin.h"
#include "data/DataModule.h"
#include "platform/TerminalPassword.h"
#include "support/TestHospital.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kiv {
namespace {

class BatchLoginTest : public testing::Test {
protected:
    // Two accounts: an active physician with UNPOSTKIV Y and PFID 31, and a cancelled one whose
    // correct password must still be refused.
    void SetUp() override {
        hospital.insert("USERADMIN", {{"LOGINNAME", "DRREYES"},
                                      {"LOGINPASSWORD", "pw"},
                                      {"NAME", "ROSA REYES MD"},
                                      {"CANCELLED", "N"},
                                      {"UNPOSTKIV", "Y"},
                                      {"PFID", 31}});
        hospital.insert(
            "USERADMIN",
            {{"LOGINNAME", "GONE"}, {"LOGINPASSWORD", "pw"}, {"NAME", "LEFT"}, {"CANCELLED", "Y"}});
    }

    void writeConfig() {
        QFile file(dir.filePath("config.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The config points the sqlite connection at the test hospital's database file.
        file.write("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\n");
    }

    test::TestHospital hospital;
    QTemporaryDir dir;
    Tdm_1 dm;
};

TEST_F(BatchLoginTest, TheDialogsCheckAndRights) {
    writeConfig();
    BatchLogin batch(dm, dir.filePath("config.txt"));
    const std::optional<UserAccount> account = batch.login("DRREYES", "pw");
    ASSERT_TRUE(account) << batch.error().toStdString();
    EXPECT_EQ(account->name, "ROSA REYES MD");
    EXPECT_EQ(account->pfid, 31);
    // Both mayPost and the session's postCF4 follow the account's UNPOSTKIV of Y.
    EXPECT_TRUE(account->mayPost);
    EXPECT_TRUE(batch.session().postCF4);
    EXPECT_TRUE(batch.error().isEmpty());
}

TEST_F(BatchLoginTest, RefusalsSayWhy) {
    const QString refused = "Please try again. User Name and Password are case sensitive.";
    // Each case fails for one reason: no config file, a password differing in case, a login name
    // differing in case, or a cancelled account. The last three expect the same message.
    struct Case {
        const char* loginName;
        const char* password;
        bool config;
        QString error;
    } cases[] = {
        {"DRREYES", "pw", false, "Config.txt not found. Please create a config textfile."},
        {"DRREYES", "PW", true, refused},
        {"drreyes", "pw", true, refused},
        {"GONE", "pw", true, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loginName);
        // The file is removed first, so a case without config really has none.
        QFile::remove(dir.filePath("config.txt"));
        if (c.config)
            writeConfig();
        Tdm_1 freshDm; // a task logs in once per process
        BatchLogin batch(freshDm, dir.filePath("config.txt"));
        EXPECT_FALSE(batch.login(c.loginName, c.password));
        EXPECT_EQ(batch.error().toStdString(), c.error.toStdString());
        // No refusal may leave the posting flag set.
        EXPECT_FALSE(batch.session().postCF4);
    }
}

TEST_F(BatchLoginTest, PostingTasksNeedThePostingRight)
{
    // This account has UNPOSTKIV N, so loginToPost must refuse it with a message naming the user
    // and the task.
    hospital.insert("USERADMIN", {{"LOGINNAME", "NURSE"}, {"LOGINPASSWORD", "pw"}, {"NAME", "ANA CRUZ RN"},
                                  {"CANCELLED", "N"}, {"UNPOSTKIV", "N"}});
    writeConfig();
    BatchLogin batch(dm, dir.filePath("config.txt"));
    EXPECT_FALSE(batch.loginToPost("NURSE", "pw", "print clinical summaries"));
    EXPECT_EQ(batch.error().toStdString(), "NURSE has no right to print clinical summaries.");
    EXPECT_FALSE(batch.session().postCF4);
}

TEST(BatchPassword, ComesFromTheEnvironmentFirst) {
    // The value is returned unchanged, space and brace included, and the variable is unset
    // afterward so later tests do not see it.
    qputenv("KIV_PASSWORD", "s3cret }");
    EXPECT_EQ(batchPassword(), "s3cret }");
    qunsetenv("KIV_PASSWORD");
}

} // namespace
} // namespace kiv
