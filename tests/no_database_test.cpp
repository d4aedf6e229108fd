// The program after a start-up that could not connect: the main window stays
// without a session, and every way into the database shows the error box.
#include "admin/UserTemp.h"
#include "admin/Users.h"
#include "app/ChangePassword.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/PatientList.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "ui/SafeAction.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

using namespace kiv;

namespace {

// Recorded boxes read as kind, colon, text, as the expected lists show, so this is the error box
// for a call made without a connection.
const QString noConnection = "error: " + DatabaseError::notConnected().text();

// The windows of the program, wired as the program entry wires them.
struct Program {
    // Members are initialised in declaration order, so clock and dm exist before main, and main
    // and changePassword exist before login and users take them.
    explicit Program(test::ScriptedMessages& messages)
        : main(dm, messages, clock)
        , changePassword(messages, &main)
        , login(dm, main, changePassword, messages, &main)
        , userTemp(dm, &main)
        , users(dm, main.session, userTemp, messages, &main) {
        // These hooks replace the modal login and the program's exit, so the test can count
        // terminations instead of ending.
        main.runLogin = [this] { login.exec(); };
        main.terminate = [this] { ++terminations; };
        login.terminate = [this] { ++terminations; };
        users.followRight(main.actUsers);
    }

    FixedClock clock{QDateTime(QDate(2026, 3, 15), QTime(10, 0))};
    Tdm_1 dm;
    Tf_Main main;
    Tf_ChangePassword changePassword;
    Tf_Login login;
    Tf_UserTemp userTemp;
    Tf_Users users;
    // Reset before each action, so each action's count covers only that action.
    int terminations = 0;
};

// Runs `drive` inside the login dialog that `trigger` opens.
void insideLogin(Program& p, const std::function<void()>& trigger,
                 const std::function<void()>& drive) {
    // login.exec blocks, so the queued shot runs inside the dialog's loop. It records whether the
    // dialog is shown and makes it active so the key clicks reach it. If trigger never opens the
    // dialog, opened stays false and the check fails.
    bool opened = false;
    QTimer::singleShot(0, &p.login, [&] {
        opened = p.login.isVisible();
        QApplication::setActiveWindow(&p.login);
        drive();
    });
    trigger();
    EXPECT_TRUE(opened);
}

TEST(NoDatabase, EveryWayInShowsTheErrorBoxAndTheProgramRunsOn) {
    // firstBoxes holds the boxes shown before the final error box. For example, a missing config
    // gives one warning and then the error, so two boxes; the other two start-ups give only the
    // error.
    const struct StartUp {
        const char* what;
        std::optional<QByteArray> config;
        QStringList firstBoxes; // before the client's error text
    } startUps[] = {
        {"no config.txt",
         std::nullopt,
         {"warning: Config.txt not found. Please create a config textfile."}},
        {"unreachable server", "server:127.0.0.1\ndb:HOSPITAL\nodbc:Port=1;\n", {}},
        {"SQLite file that does not exist", "kind:sqlite\ndb:/nonexistent/hospital.db\n", {}},
    };
    const struct Action {
        const char* what;
        std::function<void(Program&)> run;
        QStringList boxes;
        int terminations = 0;
    } actions[] = {
        {"search button",
         [](Program& p) { QTest::mouseClick(p.main.patientList->btnSearch, Qt::LeftButton); },
         {noConnection}},
        {"Enter in the search box",
         [](Program& p) { QTest::keyClick(p.main.patientList->edtSearch, Qt::Key_Return); },
         {noConnection}},
        {"Auto-Refresh tick",
         [](Program& p) {
             PatientList& list = *p.main.patientList;
             // The first click must start the refresh timer. The tick is fired by invoking the
             // timeout signal rather than waiting. The second click unchecks the box again.
             list.chkAutoRefresh->click();
             ASSERT_TRUE(list.tmr_Refresh->isActive());
             QMetaObject::invokeMethod(list.tmr_Refresh, "timeout");
             list.chkAutoRefresh->click();
         },
         {noConnection}},
        {"login after Log off, then closing the dialog",
         [](Program& p) {
             insideLogin(
                 p, [&] { p.main.actLogOff->trigger(); },
                 [&] {
                     QTest::keyClicks(p.login.edtUserName, "ANA");
                     QTest::keyClick(p.login.edtUserName, Qt::Key_Return);
                     QTest::keyClicks(p.login.edtPassword, "pw");
                     QTest::keyClick(p.login.edtPassword, Qt::Key_Return);
                     EXPECT_TRUE(p.login.isVisible()) << "the dialog stays";
                     p.login.close();
                 });
         },
         {noConnection, noConnection},
         1},
        {"password change (F3) in the login",
         [](Program& p) {
             insideLogin(
                 p, [&] { p.main.actLogOff->trigger(); },
                 [&] {
                     QTest::keyClicks(p.login.edtUserName, "ANA");
                     QTest::keyClick(p.login.edtUserName, Qt::Key_F3);
                     EXPECT_FALSE(p.changePassword.isVisible());
                     p.login.hide(); // left without closing, so no final check
                 });
         },
         {noConnection}},
        {"user accounts list",
         [](Program& p) {
             p.main.actUsers->trigger(); // disabled without a session
             // The action is disabled, so the list is asked for directly; it reports the error and
             // stays hidden.
             p.users.showList();
             EXPECT_FALSE(p.users.isVisible());
         },
         {noConnection}},
        {"unpost without a listed row", [](Program& p) { p.main.UnpostExecute(); }, {}},
    };

    QTemporaryDir dir;
    for (const StartUp& s : startUps) {
        SCOPED_TRACE(s.what);
        test::ScriptedMessages messages;
        Program p(messages);
        // Each start-up gets its own file name, built from the case text. In the no-config case
        // nothing is written, so the path names a file that does not exist.
        const QString config = dir.filePath(QStringLiteral("config-%1.txt").arg(s.what));
        if (s.config) {
            QFile file(config);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*s.config);
        }
        p.main.setConfigPath(config);

        // The last box's text comes from the database client, so only its prefix is checked, after
        // the exact boxes that come before it.
        EXPECT_FALSE(p.main.startUp());
        QStringList boxes = messages.take();
        ASSERT_EQ(boxes.size(), s.firstBoxes.size() + 1);
        EXPECT_EQ(boxes.mid(0, s.firstBoxes.size()), s.firstBoxes);
        EXPECT_TRUE(boxes.last().startsWith("error: ")) << boxes.last().toStdString();
        EXPECT_FALSE(p.main.actUsers->isEnabled());
        EXPECT_FALSE(p.main.actUnpost->isEnabled());

        // All actions run in turn on the same Program, so each starts from the state the previous
        // one left. messages.take() empties the record, so each action compares only its own
        // boxes.
        for (const Action& a : actions) {
            SCOPED_TRACE(a.what);
            p.terminations = 0;
            a.run(p);
            EXPECT_EQ(messages.take(), a.boxes);
            EXPECT_EQ(p.terminations, a.terminations);
            EXPECT_EQ(p.main.session.userid, 0);
            EXPECT_EQ(p.main.patientList->lblEmpty->text(), "Empty") << "the legend is untouched";
        }
    }
}

TEST(NoDatabase, ATickUnderTheRefreshsOwnErrorBoxDoesNothing) {
    test::ScriptedMessages messages;
    Program p(messages);
    p.main.setConfigPath(QStringLiteral("/nonexistent/config.txt"));
    EXPECT_FALSE(p.main.startUp());
    // The missing config file yields its warning and then the error box.
    EXPECT_EQ(messages.take().size(), 2);

    PatientList& list = *p.main.patientList;
    list.chkAutoRefresh->click();
    int ticksUnderTheBox = 0;
    // whileShown runs while a box is up, and fires two more ticks from there. A count of 1
    // together with a single recorded error shows that the nested ticks opened no box of their
    // own.
    messages.whileShown = [&] {
        ++ticksUnderTheBox;
        QMetaObject::invokeMethod(list.tmr_Refresh, "timeout");
        QMetaObject::invokeMethod(list.tmr_Refresh, "timeout");
    };
    QMetaObject::invokeMethod(list.tmr_Refresh, "timeout");
    messages.whileShown = nullptr;

    EXPECT_EQ(ticksUnderTheBox, 1);
    EXPECT_EQ(messages.take(), QStringList{noConnection});
    QMetaObject::invokeMethod(list.tmr_Refresh, "timeout");
    EXPECT_EQ(messages.take(), QStringList{noConnection}) << "the next tick tries again";
}

// runSafely returns true only when the work completes. A DatabaseError and a std::logic_error both
// end as one error box carrying the exception's text, and neither escapes the call.
TEST(SafeAction, NoFailureLeavesTheSlot) {
    const struct Case {
        const char* what;
        std::function<void()> work;
        bool ranThrough;
        QStringList boxes;
    } cases[] = {
        {"work done", [] {}, true, {}},
        {"database failure",
         [] { throw DatabaseError(QStringLiteral("Login failed for user 'sa'.")); },
         false,
         {"error: Login failed for user 'sa'."}},
        {"a fault of the program",
         [] { throw std::logic_error("qry_User: edit on a closed dataset"); },
         false,
         {"error: qry_User: edit on a closed dataset"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedMessages messages;
        EXPECT_EQ(runSafely(messages, nullptr, c.work), c.ranThrough);
        EXPECT_EQ(messages.take(), c.boxes);
    }
}

} // namespace
