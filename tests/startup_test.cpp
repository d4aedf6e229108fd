// Start-up of the main window: config.txt, the connections, the hospital's
// particulars and the hand-over to the login.
#include "app/MainWindow.h"
#include "ui/Progress.h"
#include "app/Version.h"
#include "data/DataModule.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Login is replaced by a counter, so a test can see how many times start-up handed over without
// any dialog. The config path points into an empty temporary directory, so there is no config
// until writeConfig runs.
class StartUp : public testing::Test {
protected:
    StartUp() : clock(QDateTime(QDate(2026, 3, 15), QTime(10, 0))), main(dm, messages, clock)
    {
        main.runLogin = [this] { ++logins; };
        main.setConfigPath(dir.filePath("config.txt"));
    }

    // Overwrites the config each call. The ASSERT only returns from this function, so a failed
    // open lets the test carry on.
    void writeConfig(const QByteArray& text)
    {
        QFile file(dir.filePath("config.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
    test::ScriptedMessages messages;
    FixedClock clock;
    Tdm_1 dm;
    // Declared after dm, messages and clock because its constructor takes them, and members are
    // built in declaration order.
    Tf_Main main;
    int logins = 0;
};

TEST_F(StartUp, WorkingHospitalReachesTheLoginAndTheCaption)
{
    test::TestHospital hospital;
    hospital.addCompany("ST. JUDE HOSPITAL");
    writeConfig("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\n");
    EXPECT_EQ(main.windowTitle(), "KIV - CF4 V2.02");
    EXPECT_TRUE(main.startUp());
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(main.windowTitle(), "ST. JUDE HOSPITAL Kivenna CF4 Template V1.02 Build 1214202010240");
    EXPECT_EQ(version::loginCaption(), "Kivenna CF4 Template V1.02 1214202010240");
    EXPECT_TRUE(main.tmr_Update->isActive());
    EXPECT_EQ(main.tmr_Update->interval(), 1000000);
    EXPECT_NE(main.reportDatabase(), nullptr) << "the report's own connection";
    EXPECT_TRUE(dm.brw_CompanyInfo->isOpen());
}

// With no company row the name is empty, so the caption starts with the separating space.
TEST_F(StartUp, MissingCompanyRowGivesAnEmptyName)
{
    test::TestHospital hospital;
    writeConfig("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\n");
    EXPECT_TRUE(main.startUp());
    EXPECT_EQ(main.windowTitle(), " Kivenna CF4 Template V1.02 Build 1214202010240");
}

// Without a config file, two boxes are shown in order: the warning, then the connection error. No
// login runs, the caption is unchanged and the update timer is not started.
TEST_F(StartUp, NoConfigWarnsThenShowsTheConnectionErrorAndStops)
{
    EXPECT_FALSE(main.startUp());
    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0], "warning: Config.txt not found. Please create a config textfile.");
    EXPECT_TRUE(boxes[1].startsWith("error: ")) << boxes[1].toStdString();
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(main.windowTitle(), "KIV - CF4 V2.02");
    EXPECT_FALSE(main.tmr_Update->isActive());
}

TEST_F(StartUp, FailedConnectionShowsTheClientsTextAndNoLogin)
{
    struct Case {
        const char* what;
        QByteArray config;
        const char* expected;
    };
    const Case cases[] = {
        {"SQL Server that is not there", "server:127.0.0.1\ndb:HOSPITAL\nodbc:Port=1;\n", "error: "},
        {"missing SQLite file", "kind:sqlite\ndb:/nonexistent/hospital.db\n",
         "error: Unable to open the database file \"/nonexistent/hospital.db\"."},
        {"odd bytes in the file", QByteArray("\xff\xfe\0server:\x01\x02\n\n", 14), "error: "},
    };
    // take() empties the scripted messages, so each case sees only its own box. A length above 7
    // means more than the seven characters of "error: ".
    for (const Case& c : cases) {
        writeConfig(c.config);
        EXPECT_FALSE(main.startUp()) << c.what;
        const QStringList boxes = messages.take();
        ASSERT_EQ(boxes.size(), 1) << c.what;
        EXPECT_TRUE(boxes[0].startsWith(c.expected)) << c.what << ": " << boxes[0].toStdString();
        EXPECT_GT(boxes[0].size(), 7) << "the client's own text is shown";
    }
    EXPECT_EQ(logins, 0);
}

// The window is shown twice with events processed each time, yet only one login is counted, so
// start-up runs on the first show only.
TEST_F(StartUp, RunsOnceWhenTheWindowIsFirstShown)
{
    test::TestHospital hospital;
    writeConfig("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\n");
    main.show();
    QCoreApplication::processEvents();
    main.hide();
    main.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(logins, 1);
}

} // namespace

namespace {

// After two of three steps the bar reads 2 and the label names both counts. finish hides the
// window.
TEST(Progress, CountsTheRowsOfALoadingLoop)
{
    Tf_Progress progress;
    EXPECT_EQ(progress.windowTitle(), "ProgressBar");
    progress.begin(QStringLiteral("Loading Medicine Record"), 3);
    EXPECT_EQ(progress.windowTitle(), "Loading Medicine Record");
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.bar()->value(), 0);
    progress.step();
    progress.step();
    EXPECT_EQ(progress.bar()->value(), 2);
    EXPECT_EQ(progress.bar()->maximum(), 3);
    EXPECT_EQ(progress.label()->text(), "Loading Record of 2 of 3");
    progress.finish();
    EXPECT_FALSE(progress.isVisible());
}

} // namespace
