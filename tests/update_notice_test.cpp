// The update notice: the check against a version server, the tray balloon,
// the change-log window behind it and "System Update" of the main window.
#include "app/ChangeLogs.h"
#include "app/MainWindow.h"
#include "app/SelfUpdate.h"
#include "app/UpdateCheck.h"
#include "app/UpdateNotice.h"
#include "app/UpdateServers.h"
#include "data/Config.h"
#include "data/DataModule.h"
#include "support/FakeUpdateServices.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// These are the three paths a check can ask for, in order: the newest build's date, the bug-fix
// notes and the what's-new notes. Request lists are compared against them.
const QString newestBuild = QStringLiteral("/KIV/index.php?id=2");
const QString bugsPath = QStringLiteral("/KIV/bugsfix.php?id=2");
const QString updatesPath = QStringLiteral("/KIV/updates.php?id=2");
// This is the text ScriptedMessages records for the question asked before the hand-over. The same
// text is expected from the balloon, from the change log's Update button and from System Update.
const QString handOverQuestion =
    QStringLiteral("confirm: Note: Application will be terminated and will automatically run "
                   "after a short while. Do you want to continue?");

// An answer of the version server, or silence.
struct Answer {
    QByteArray body;
    int status = 200;
    // When silent is set, the path is never answered, so a check that asks for it can end only by
    // its timeout.
    bool silent = false;
};

// What the change-log window showed while it was open.
struct Shown {
    bool opened = false;
    QString caption, title, date, firstHeading, firstText, secondHeading, secondText;
    // The height tells whether the change log sized itself for one note or for two.
    int height = 0;
    bool secondVisible = false;
};

// A notice over fake platform services, asking a version server of the test's own.
struct Bench {
    // Only the test's local server is named as version server, so every request lands there. The
    // 300 ms timeout keeps the silent cases short, and the US locale reads the server's
    // month-first dates. terminate is replaced so that any attempt to end the program fails the
    // test instead of ending the run.
    Bench()
        : notice(messages, std::move(fakes.services), &window)
    {
        QBuffer file;
        file.setData("versionserver:" + server.address().toLatin1() + "\n");
        file.open(QIODevice::ReadOnly);
        notice.setServers(UpdateServers(Config::read(file)));
        notice.check().setTimeout(300);
        notice.check().setRegional(QLocale(QLocale::English, QLocale::UnitedStates));
        notice.selfUpdate().terminate = [] { ADD_FAILURE() << "the program was ended"; };
    }

    void serve(const QString& path, const Answer& answer)
    {
        // keepSilent leaves the path unanswered; otherwise the body is served with the given
        // status, so an error code can carry a readable date.
        if (answer.silent)
            server.keepSilent(path);
        else
            server.answer(path, answer.body, answer.status);
    }

    // A newer build with these notes.
    void announce(const QByteArray& bugs, const QByteArray& updates)
    {
        // This date is later than the build's own, as the balloon cases show, so the check goes on
        // to fetch both notes.
        server.answer(newestBuild, "11/14/2020 9:30 AM");
        server.answer(bugsPath, bugs);
        server.answer(updatesPath, updates);
    }

    // Runs `start` and waits until the check it started has ended and what
    // follows the check has run.
    void untilChecked(const std::function<void()>& start)
    {
        // The spy is connected before start() so that the finished signal cannot be missed.
        // running() must be true straight after start(), otherwise there would be nothing to wait
        // for.
        QSignalSpy ended(&notice.check(), &UpdateCheck::finished);
        start();
        ASSERT_TRUE(notice.check().running());
        ASSERT_TRUE(ended.wait(10000));
        // Running pending events lets whatever was queued after finished, such as the balloon or
        // the change log, happen before the test inspects it.
        QCoreApplication::processEvents();
    }
    void tick()
    {
        // This calls the slot the update timer fires, so a check starts exactly as a timer tick
        // would start it.
        untilChecked([this] { notice.tmr_UpdateTimer(); });
    }

    // Runs `action`; if the change-log window opens, records what it shows,
    // runs `inside` and closes it.
    Shown whileChangeLogsOpen(const std::function<void()>& action,
                              const std::function<void()>& inside = {})
    {
        // A zero-interval timer fires on each pass of the event loop, including any loop run while
        // action() is still executing. The window is therefore read and closed as soon as it
        // becomes visible. If it never opens, shown keeps opened false.
        Tf_ChangeLogs& logs = notice.changeLogs();
        Shown shown;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!logs.isVisible())
                return;
            // The timer is stopped first, so the window is recorded and closed only once.
            poll.stop();
            shown = {true,
                     logs.windowTitle(),
                     logs.lblTitle->text(),
                     logs.lblDate->text(),
                     logs.lblFirstHeading->text(),
                     logs.mmoFirst->toPlainText(),
                     logs.lblSecondHeading->text(),
                     logs.mmoSecond->toPlainText(),
                     logs.height(),
                     logs.mmoSecond->isVisible()};
            if (inside)
                inside();
            // The window is closed with reject(), so the test itself never chooses Update.
            logs.reject();
        });
        poll.start();
        action();
        return shown;
    }

    // The members are declared in the order they must be built. notice's initializer moves
    // fakes.services into it, while the tests still read the tray, launcher and process fakes
    // through fakes afterward.
    test::LocalHttpServer server;
    test::ScriptedMessages messages;
    test::FakeUpdateServices fakes;
    QWidget window;
    UpdateNotice notice;
};

TEST(UpdateNotice, ACheckShowsTheBalloonOnlyForANewerBuild)
{
    const Answer same{"11/13/2020 1:07 PM"};
    const Answer later{"11/14/2020 9:30 AM"};
    const Answer empty{""};
    // A silent answer keeps the default status of 200; only the silence matters.
    const Answer silent{{}, 200, true};
    const QString balloon =
        QStringLiteral("KIV CF4 Template: New Update is Available as of 11/14/2020 09:30 AM");
    // A balloon appears only when the date read is later than this build's and every notes request
    // succeeded, and empty notes still count. An equal date, a non-date answer, an error status or
    // silence until the timeout stop after the first request. A 404 on the bug-fix notes stops
    // before the what's-new request.
    const struct Case {
        const char* what;
        Answer date, bugs, updates;
        QStringList requests;
        QString balloon; // empty: none
        const char* bugsfixed;
        const char* updatelogs;
    } cases[] = {
        {"the date of this build", same, {"Fixed"}, {"New"}, {newestBuild}, {}, "", ""},
        {"later, with both notes",
         later,
         {"Fixed printing"},
         {"Referral letter"},
         {newestBuild, bugsPath, updatesPath},
         balloon,
         "Fixed printing",
         "Referral letter"},
        {"later, bug fixes only",
         later,
         {"Fixed printing"},
         empty,
         {newestBuild, bugsPath, updatesPath},
         balloon,
         "Fixed printing",
         ""},
        {"later, no notes",
         later,
         empty,
         empty,
         {newestBuild, bugsPath, updatesPath},
         balloon,
         "",
         ""},
        {"not a date", {"<html>Maintenance</html>"}, empty, empty, {newestBuild}, {}, "", ""},
        {"an HTTP error", {"11/14/2020 9:30 AM", 500}, empty, empty, {newestBuild}, {}, "", ""},
        {"an HTTP error on the notes",
         later,
         {"Not Found", 404},
         empty,
         {newestBuild, bugsPath},
         {},
         "",
         ""},
        {"no answer within the timeout", silent, empty, empty, {newestBuild}, {}, "", ""},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.serve(newestBuild, c.date);
        bench.serve(bugsPath, c.bugs);
        bench.serve(updatesPath, c.updates);
        bench.tick();
        // requests() keeps the order of the requests, so this also checks that notes are fetched
        // only after a newer date.
        EXPECT_EQ(bench.server.requests(), c.requests) << c.what;
        EXPECT_EQ(bench.fakes.tray->balloons,
                  c.balloon.isEmpty() ? QStringList() : QStringList{c.balloon})
            << c.what;
        // The tray icon is visible exactly when a balloon was shown.
        EXPECT_EQ(bench.fakes.tray->isVisible(), !c.balloon.isEmpty()) << c.what;
        // When no balloon was shown, no notes are kept either, even if the server sent some.
        EXPECT_EQ(bench.notice.check().bugsfixed(), c.bugsfixed) << c.what;
        EXPECT_EQ(bench.notice.check().updatelogs(), c.updatelogs) << c.what;
    }
}

TEST(UpdateNotice, TheBalloonOpensTheChangeLogWithTheNotesAtHand)
{
    // With two notes the window is 420 high, and with one it is 245. A single note always goes in
    // the first area under its own heading, whichever kind it is, and the second area is hidden.
    const struct Case {
        const char* what;
        QByteArray bugs, updates;
        int height;
        const char* firstHeading;
        const char* firstText;
        bool secondVisible;
    } cases[] = {
        {"both notes", "Fixed printing", "Referral letter", 420, "Bug Fixes", "Fixed printing",
         true},
        {"bug fixes only", "Fixed printing", "", 245, "Bug Fixes", "Fixed printing", false},
        {"what's new only", "", "Referral letter", 245, "What's New", "Referral letter", false},
    };
    for (const Case& c : cases) {
        Bench bench;
        bench.announce(c.bugs, c.updates);
        bench.tick();
        // Clicking the tray opens the change log, so the click runs inside whileChangeLogsOpen.
        // The date is written as in the change log, so 9:30 AM shows as 09:30 AM.
        const Shown shown = bench.whileChangeLogsOpen([&] { bench.fakes.tray->click(); });
        ASSERT_TRUE(shown.opened) << c.what;
        EXPECT_EQ(shown.caption, "Update Logs") << c.what;
        EXPECT_EQ(shown.title, "KIV CF4 Template V1.02") << c.what;
        EXPECT_EQ(shown.date, "November 14, 2020 09:30 AM") << c.what;
        EXPECT_EQ(shown.height, c.height) << c.what;
        EXPECT_EQ(shown.firstHeading, c.firstHeading) << c.what;
        EXPECT_EQ(shown.firstText, c.firstText) << c.what;
        EXPECT_EQ(shown.secondVisible, c.secondVisible) << c.what;
        if (c.secondVisible) {
            EXPECT_EQ(shown.secondHeading, "What's New");
            EXPECT_EQ(shown.secondText, "Referral letter");
        }
    }
}

// With no notes to show, the balloon click skips the change log and asks the hand-over question
// straight away. Answering no starts nothing in the launcher.
TEST(UpdateNotice, ABalloonWithoutNotesGoesStraightToTheHandOver)
{
    Bench bench;
    bench.announce("", "");
    bench.tick();
    ASSERT_EQ(bench.fakes.tray->balloons.size(), 1);
    bench.messages.answerNext(false);
    const Shown shown = bench.whileChangeLogsOpen([&] { bench.fakes.tray->click(); });
    EXPECT_FALSE(shown.opened);
    EXPECT_EQ(bench.messages.take(), QStringList{handOverQuestion});
    EXPECT_TRUE(bench.fakes.launcher->started.isEmpty());
}

TEST(UpdateNotice, UpdateInTheChangeLogAsksBeforeHandingOver)
{
    Bench bench;
    bench.announce("Fixed printing", "Referral letter");
    bench.tick();
    bench.messages.answerNext(false);
    // stillOpen must be read inside the window's callback, because the poll closes the window
    // after it.
    bool stillOpen = false;
    const Shown shown = bench.whileChangeLogsOpen(
        [&] { bench.fakes.tray->click(); },
        [&] {
            QTest::mouseClick(bench.notice.changeLogs().btnUpdate, Qt::LeftButton);
            stillOpen = bench.notice.changeLogs().isVisible();
        });
    ASSERT_TRUE(shown.opened);
    EXPECT_EQ(bench.messages.take(), QStringList{handOverQuestion});
    EXPECT_TRUE(stillOpen) << "declined: the notes stay on screen";
    // Declining the question terminates no process.
    EXPECT_TRUE(bench.fakes.processes->terminated.isEmpty());
}

// With no servers, System Update asks at once and makes no request. Otherwise nothing is asked
// until the check has ended. Then the hand-over question follows if nothing is newer, or the
// change log opens, along with the balloon, if a newer build has notes.
TEST(UpdateNotice, SystemUpdateActsOnceItsCheckHasEnded)
{
    {
        SCOPED_TRACE("no servers named: at once");
        Bench bench;
        // A default UpdateServers names no version server, which replaces the local server set up
        // by the bench.
        bench.notice.setServers(UpdateServers());
        bench.messages.answerNext(false);
        bench.notice.SystemUpdateClick();
        EXPECT_EQ(bench.messages.take(), QStringList{handOverQuestion});
        EXPECT_TRUE(bench.server.requests().isEmpty());
    }
    {
        SCOPED_TRACE("nothing newer: the hand-over after the check");
        Bench bench;
        bench.server.answer(newestBuild, "11/13/2020 1:07 PM");
        bench.messages.answerNext(false);
        bench.untilChecked([&] {
            bench.notice.SystemUpdateClick();
            // This runs inside start, before the server has answered, so no question may have been
            // asked yet.
            EXPECT_TRUE(bench.messages.shown().isEmpty()) << "nothing before the answer";
        });
        EXPECT_EQ(bench.messages.take(), QStringList{handOverQuestion});
        EXPECT_TRUE(bench.fakes.tray->balloons.isEmpty());
    }
    {
        SCOPED_TRACE("a newer build with notes: the change log");
        Bench bench;
        bench.announce("Fixed printing", "Referral letter");
        const Shown shown = bench.whileChangeLogsOpen(
            [&] { bench.untilChecked([&] { bench.notice.SystemUpdateClick(); }); });
        EXPECT_TRUE(shown.opened);
        EXPECT_EQ(shown.height, 420);
        EXPECT_EQ(bench.fakes.tray->balloons.size(), 1);
    }
}

TEST(UpdateNotice, TicksDuringACheckAreSkippedAndSystemUpdateWaitsForIt)
{
    Bench bench;
    // The silent path keeps the first check running until its 300 ms timeout. The two extra ticks
    // and the click all happen while it runs.
    bench.server.keepSilent(newestBuild);
    bench.messages.answerNext(false);
    QSignalSpy ended(&bench.notice.check(), &UpdateCheck::finished);
    bench.untilChecked([&] {
        bench.notice.tmr_UpdateTimer();
        bench.notice.tmr_UpdateTimer();
        bench.notice.SystemUpdateClick();
        EXPECT_TRUE(bench.messages.shown().isEmpty());
    });
    // Exactly one request and one finished signal show that the ticks during a running check
    // started nothing new.
    EXPECT_EQ(bench.server.requests(), QStringList{newestBuild});
    EXPECT_EQ(ended.size(), 1);
    EXPECT_EQ(bench.messages.take(), QStringList{handOverQuestion}) << "after the timeout";
}

TEST(UpdateNotice, HidingTheTrayIcon)
{
    Bench bench;
    bench.announce("", "");
    bench.tick();
    ASSERT_TRUE(bench.fakes.tray->isVisible());
    // hideTray hides the icon that the balloon made visible.
    bench.notice.hideTray();
    EXPECT_FALSE(bench.fakes.tray->isVisible());
}

class MainWindowUpdate : public testing::Test {
protected:
    // runLogin becomes a no-op and terminate fails the test. The configuration path points into a
    // fresh temporary directory, so each test starts with no configuration file of its own.
    MainWindowUpdate()
        : main(dm, messages, clock)
    {
        main.runLogin = [] {};
        main.terminate = [] { ADD_FAILURE() << "the program was ended"; };
        main.setConfigPath(dir.filePath("config.txt"));
    }

    QTemporaryDir dir;
    test::ScriptedMessages messages;
    // A FixedClock gives the main window the same time on every run.
    FixedClock clock{QDateTime(QDate(2026, 3, 15), QTime(10, 0))};
    Tdm_1 dm;
    Tf_Main main;
};

TEST_F(MainWindowUpdate, SystemUpdateIsInTheSettingsMenu)
{
    QAction* settings = nullptr;
    for (QAction* menu : main.menuBar()->actions()) {
        if (menu->text() == "Settings")
            settings = menu;
    }
    ASSERT_NE(settings, nullptr);
    // The ASSERT_NE above keeps the menu of a missing Settings entry from being dereferenced.
    ASSERT_TRUE(settings->menu()->actions().contains(main.actSystemUpdate));
    EXPECT_EQ(main.actSystemUpdate->text(), "System Update");
    messages.answerNext(false);
    main.actSystemUpdate->trigger();
    // No configuration file was written, so no server is named, and the question follows at once.
    EXPECT_EQ(messages.take(), QStringList{handOverQuestion}) << "no server named, so no news";
}

TEST_F(MainWindowUpdate, TheTimerAsksTheServerNamedInTheConfiguration)
{
    test::TestHospital hospital;
    test::LocalHttpServer server;
    // The answer is given in ISO form, which is read whatever the locale.
    server.answer(newestBuild, "2020-11-13T13:07:00");
    QFile config(dir.filePath("config.txt"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("kind:sqlite\ndb:" + hospital.file().toUtf8() +
                 "\nversionserver:" + server.address().toLatin1() + "\n");
    config.close();
    ASSERT_TRUE(main.startUp());
    // The interval is set to 0 after startUp, so the timer fires on the next pass of the event
    // loop. qWaitFor runs the loop for up to 10 seconds until a request arrives. The timer is then
    // stopped so that no further checks begin.
    main.tmr_Update->setInterval(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 10000));
    main.tmr_Update->stop();
    EXPECT_EQ(server.requests().value(0), newestBuild);
}

} // namespace
