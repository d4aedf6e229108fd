// Login, session rights, password change, log off and exit.
#include "app/ChangePassword.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Version.h"
#include "data/DataModule.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

const QString tryAgain =
    QStringLiteral("information: Please try again. User Name and Password are case sensitive.");

// Fixture that wires the main window, the change-password dialog and the login dialog to one data
// module and one scripted message recorder, over a test hospital database.
class Login : public testing::Test {
protected:
    Login()
        : main(dm, messages, clock)
        , changePassword(messages)
        , login(dm, main, changePassword, messages)
    {
        // A fresh connection name for each fixture keeps this connection apart from any other
        // opened on the same database file.
        dm.setDatabase(
            Database::openSqlite(hospital.file(), "login-" + QUuid::createUuid().toString()));
        // Both terminate hooks only count, so a test can check how many times the program would
        // have ended instead of ending it.
        login.terminate = [this] { ++terminations; };
        main.terminate = [this] { ++terminations; };
        // Log off and start-up run the login through this hook; exec() makes it modal, so callers
        // wait until the dialog closes.
        main.runLogin = [this] { login.exec(); };
    }

    // An active account unless `values` says otherwise.
    qint64 addUser(const QString& loginName, const QString& password, const QString& name,
                   QVariantMap values = {})
    {
        // These three keys always overwrite any in `values`, so a case cannot override the login
        // name, password or name.
        values.insert("LOGINNAME", loginName);
        values.insert("LOGINPASSWORD", password);
        values.insert("NAME", name);
        // Only an absent key gets "N": a case that passes a null CANCELLED stores an account with
        // no flag at all.
        if (!values.contains("CANCELLED"))
            values.insert("CANCELLED", "N");
        return hospital.insert("USERADMIN", values);
    }

    void showDialog()
    {
        login.show();
        // The dialog must be the active window, or the simulated key clicks do not reach its
        // focused box.
        QApplication::setActiveWindow(&login);
    }

    // Types both texts the way a user does: name, Enter, password, Enter.
    void typeLogin(const QString& loginName, const QString& password)
    {
        QTest::keyClicks(login.edtUserName, loginName);
        // Return in the name box moves the focus on; only Return in the password box runs the
        // check.
        QTest::keyClick(login.edtUserName, Qt::Key_Return);
        QTest::keyClicks(login.edtPassword, password);
        QTest::keyClick(login.edtPassword, Qt::Key_Return);
    }

    QVariant storedPassword(qint64 id)
    {
        // Reads the table directly rather than through the data module, so it shows only what was
        // committed.
        return hospital.scalar("SELECT LOGINPASSWORD FROM USERADMIN WHERE ID = ?", {id});
    }

    // Presses F3 in the password box; `drive` runs inside the change-password
    // dialog if it opens. Returns whether it opened.
    bool pressF3(const std::function<void()>& drive = {})
    {
        bool opened = false;
        // Queued before the key press: if F3 opens the change-password dialog modally, this runs
        // inside its event loop; if not, it runs at the processEvents below, where the dialog is
        // not visible and `opened` stays false.
        QTimer::singleShot(0, &changePassword, [&] {
            opened = changePassword.isVisible();
            if (!opened)
                return;
            QApplication::setActiveWindow(&changePassword);
            if (drive)
                drive();
            // Rejecting ends the dialog's event loop so the key press returns; `drive` may already
            // have closed it.
            if (changePassword.isVisible())
                changePassword.reject();
        });
        QTest::keyClick(login.edtPassword, Qt::Key_F3);
        QCoreApplication::processEvents(); // the guard above, when no dialog took it
        return opened;
    }

    // Members are built in declaration order, so the database, recorder, clock and data module
    // exist before the three windows given them in the initializer list, and outlive them.
    test::TestHospital hospital;
    test::ScriptedMessages messages;
    Clock clock;
    Tdm_1 dm;
    Tf_Main main;
    Tf_ChangePassword changePassword;
    Tf_Login login;
    // Counts calls of either terminate hook.
    int terminations = 0;
};

TEST_F(Login, EachKindOfAccountGetsItsOwnRights)
{
    // `columns` adds USERADMIN values for the account; the fields after `pfid` are the rights
    // expected after its login.
    const struct Case {
        const char* loginName;
        const char* name;
        QVariantMap columns;
        qint64 pfid;
        bool pharmacyLoc, postCF4, usersMenu, unpost;
    } cases[] = {
        {"ADMIN",
         "ADA ADMIN",
         {{"ADMINISTRATOR", "Y"}, {"UNPOSTKIV", "Y"}, {"PHARMACYACCESS", "N"}},
         0,
         false,
         true,
         true,
         true},
        {"DRCRUZ",
         "JUAN CRUZ MD",
         {{"PFID", 12}, {"UNPOSTKIV", "Y"}, {"ADMINISTRATOR", "N"}},
         12,
         false,
         true,
         false,
         true},
        {"NURSE", "NINA NURSE", {{"PFID", 0}}, 0, false, false, false, false},
        {"RX",
         "ROY PHARMACIST",
         {{"PHARMACYACCESS", "Y"}, {"UNPOSTKIV", "N"}},
         0,
         true,
         false,
         false,
         false},
    };
    // One after the other, as successive logins: each sets every right anew.
    for (const Case& c : cases) {
        // Labels any failure with the login name of the case.
        SCOPED_TRACE(c.loginName);
        // All four accounts share the password "pw"; only the name picks the account.
        const qint64 id = addUser(c.loginName, "pw", c.name, c.columns);
        showDialog();
        typeLogin(c.loginName, "pw");

        EXPECT_FALSE(login.isVisible());
        EXPECT_EQ(login.result(), QDialog::Accepted);
        EXPECT_EQ(main.session.userid, id);
        EXPECT_EQ(main.session.username, c.name);
        EXPECT_EQ(main.session.pfid, c.pfid);
        EXPECT_EQ(main.userPanel->text(), QStringLiteral("User : ") + c.name);
        EXPECT_EQ(main.session.pharmacyLoc, c.pharmacyLoc);
        EXPECT_EQ(main.session.postCF4, c.postCF4);
        EXPECT_EQ(main.actUsers->isEnabled(), c.usersMenu);
        EXPECT_EQ(main.unpostAllowed(), c.unpost);
        // The cases log in one after another in one fixture, so exactly one row here means each
        // login replaced the previous user's row rather than adding to it.
        ASSERT_EQ(dm.tb_TempID->rowCount(), 1);
        EXPECT_EQ(dm.tb_TempID->value(0, "ID").toLongLong(), id);
        EXPECT_EQ(dm.tb_TempID->value(0, "TYPE"), "D");
    }
    // Successful logins never end the program.
    EXPECT_EQ(terminations, 0);
}

TEST_F(Login, RefusedLoginsKeepTheDialogAndChangeNothing)
{
    // ANA has pharmacy access, so a wrong password for her must still leave the pharmacy right
    // off.
    addUser("ANA", "Secret1", "ANA SANTOS", {{"PHARMACYACCESS", "Y"}});
    addUser("OLD", "pw", "OLD USER", {{"CANCELLED", "Y"}});
    // Stored with no CANCELLED value at all; the case below expects this account to be refused
    // just like a cancelled one.
    addUser("NOFLAG", "pw", "NO FLAG USER", {{"CANCELLED", QVariant()}});
    addUser("O'NEIL", "it's", "OWEN O'NEIL");
    // Quotes and the SQL wildcards % and _ must match the stored text character for character,
    // never as a pattern or as part of the query text.
    const struct Case {
        const char* what;
        const char* loginName;
        const char* password;
    } cases[] = {
        {"wrong password", "ANA", "Secret2"},
        {"password in other case", "ANA", "secret1"},
        {"unknown name", "BEN", "Secret1"},
        {"cancelled account", "OLD", "pw"},
        {"account without a cancelled flag", "NOFLAG", "pw"},
        {"quotes in the password", "ANA", "' OR '1'='1"},
        {"quotes in both", "' OR ''='", "' OR ''='"},
        {"a wildcard as password", "ANA", "%"},
        {"wildcards in the name", "AN_", "Secret1"},
        {"a quote right, the other wrong", "O'NEIL", "its"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showDialog();
        typeLogin(c.loginName, c.password);
        // Each refused try shows exactly one box.
        EXPECT_EQ(messages.take(), QStringList{tryAgain});
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(login.focusWidget(), login.edtUserName);
        EXPECT_EQ(main.session.userid, 0);
        EXPECT_EQ(main.userPanel->text(), "");
        EXPECT_FALSE(main.session.pharmacyLoc);
        EXPECT_EQ(dm.tb_TempID->rowCount(), 0);
        // Hiding before the next showDialog lets each case start from the empty boxes a fresh show
        // gives.
        login.hide();
    }
    // Refused tries neither add nor remove accounts: still the four added above.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN").toInt(), 4);

    showDialog();
    // Real quotes in both texts, matching the stored account exactly.
    typeLogin("O'NEIL", "it's");
    EXPECT_FALSE(login.isVisible()) << "quotes that are really part of the account still log in";
    EXPECT_EQ(main.session.username, "OWEN O'NEIL");
    EXPECT_EQ(terminations, 0);
}

TEST_F(Login, APhysicianWithSeveralFeeRecordsLogsInOnce)
{
    const qint64 id = addUser("DRREYES", "pw", "ROSA REYES MD", {{"PFID", 31}, {"UNPOSTKIV", "Y"}});
    // Two fee records for PFID 31 with different job titles make the joined user browse return two
    // rows.
    hospital.insert("HIS_PFRECORD",
                    {{"HOSPITALRECORDID", 1}, {"PHYSICIANSLISTID", 31}, {"JOBTITLEID", 4}});
    hospital.insert("HIS_PFRECORD",
                    {{"HOSPITALRECORDID", 2}, {"PHYSICIANSLISTID", 31}, {"JOBTITLEID", 7}});
    showDialog();
    typeLogin("DRREYES", "pw");
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(dm.brw_User->rowCount(), 2) << "one row per fee record";
    EXPECT_EQ(main.session.userid, id);
    EXPECT_EQ(main.session.pfid, 31);
    EXPECT_TRUE(main.session.postCF4);
    EXPECT_EQ(dm.tb_TempID->rowCount(), 1);
}

TEST_F(Login, ShowingEmptiesTheBoxesAndEnteringABoxSelectsIt)
{
    addUser("ANA", "pw", "ANA SANTOS");
    showDialog();
    QTest::keyClicks(login.edtUserName, "ANA");
    QTest::keyClick(login.edtUserName, Qt::Key_Return);
    EXPECT_TRUE(login.edtPassword->hasFocus()) << "Enter in the name moves on";
    QTest::keyClicks(login.edtPassword, "wrong");
    // Entering a box selects all of its text, so the next typing replaces it.
    login.edtUserName->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(login.edtUserName->selectedText(), "ANA");
    login.edtPassword->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(login.edtPassword->selectedText(), "wrong");

    login.hide();
    // Showing again empties both boxes and puts the focus back in the name box.
    showDialog();
    EXPECT_EQ(login.edtUserName->text(), "");
    EXPECT_EQ(login.edtPassword->text(), "");
    EXPECT_TRUE(login.edtUserName->hasFocus());
    EXPECT_EQ(login.edtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login.edtUserName->maxLength(), 10);

    // With both boxes empty, the button gives the same refusal as Enter.
    QTest::mouseClick(login.btnLogin, Qt::LeftButton);
    EXPECT_EQ(messages.take(), QStringList{tryAgain}) << "the button runs the check too";
}

TEST_F(Login, ClosingWithoutAValidLoginEndsTheProgram)
{
    addUser("ANA", "pw", "ANA SANTOS");
    const struct Case {
        const char* what;
        std::function<void(Tf_Login&)> close;
        const char* loginName;
        const char* password;
        QStringList boxes;
        int terminations;
    } cases[] = {
        {"closed with empty boxes", [](Tf_Login& d) { d.close(); }, "", "", {tryAgain}, 1},
        {"Escape with a wrong password",
         [](Tf_Login& d) { QTest::keyClick(&d, Qt::Key_Escape); },
         "ANA",
         "nope",
         {tryAgain},
         1},
        {"closed with a valid pair not yet checked",
         [](Tf_Login& d) { d.close(); },
         "ANA",
         "pw",
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset on each pass, since every case is checked on its own count.
        terminations = 0;
        showDialog();
        // No Return is typed, so the pair is first checked when the dialog is closed.
        QTest::keyClicks(login.edtUserName, c.loginName);
        QTest::keyClicks(login.edtPassword, c.password);
        c.close(login);
        EXPECT_EQ(messages.take(), c.boxes);
        EXPECT_FALSE(login.isVisible());
        EXPECT_EQ(terminations, c.terminations);
    }
    // The third case logged ANA in through the close alone.
    EXPECT_EQ(main.session.username, "ANA SANTOS");
}

TEST_F(Login, ADatabaseErrorKeepsTheDialogUntilItIsClosed)
{
    addUser("ANA", "pw", "ANA SANTOS");
    // With the table renamed, the account lookup fails and the error goes to an "error: " box
    // rather than the refusal.
    hospital.db().exec("ALTER TABLE USERADMIN RENAME TO USERADMIN_GONE");
    showDialog();
    typeLogin("ANA", "pw");
    QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: ")) << boxes[0].toStdString();
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(terminations, 0);

    // Closing runs the check again, hits the same error, and then ends the program.
    login.close();
    boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("error: "));
    EXPECT_EQ(terminations, 1) << "leaving without a login ends the program";
}

TEST_F(Login, LogOffKeepsTheSessionUntilAnotherLoginSucceeds)
{
    const qint64 pharmacist = addUser("RX", "pw", "ROY PHARMACIST", {{"PHARMACYACCESS", "Y"}});
    const qint64 nurse = addUser("NURSE", "pw", "NINA NURSE");
    showDialog();
    typeLogin("RX", "pw");
    ASSERT_EQ(main.session.userid, pharmacist);
    ASSERT_TRUE(main.session.pharmacyLoc);

    // Set inside the timer, it proves the lambda really ran inside the modal login started by log
    // off.
    bool checked = false;
    // Queued before the trigger, this fires inside login.exec() once log off shows the dialog.
    QTimer::singleShot(0, &login, [&] {
        QApplication::setActiveWindow(&login);
        EXPECT_EQ(login.edtUserName->text(), "");
        typeLogin("NURSE", "wrong");
        EXPECT_EQ(messages.take(), QStringList{tryAgain});
        EXPECT_EQ(main.session.userid, pharmacist);
        EXPECT_EQ(main.userPanel->text(), "User : ROY PHARMACIST");
        EXPECT_FALSE(main.session.pharmacyLoc) << "a failed check clears the pharmacy right";
        // keyClicks appends, so the password box is cleared first; otherwise it would hold
        // "wrongpw".
        login.edtPassword->clear();
        typeLogin("", "pw"); // the name is still there; Enter in the password box
        checked = true;
    });
    main.actLogOff->trigger();
    // trigger() returns only after the modal login has closed.
    EXPECT_TRUE(checked);
    EXPECT_EQ(main.session.userid, nurse);
    EXPECT_EQ(main.userPanel->text(), "User : NINA NURSE");

    // Closing with empty boxes: refusal box, one end of program, and the nurse's session stays.
    QTimer::singleShot(0, &login, [&] { login.close(); });
    main.actLogOff->trigger();
    EXPECT_EQ(messages.take(), QStringList{tryAgain});
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(main.session.userid, nurse);
}

TEST_F(Login, OpensInTheMiddleOfTheDesktopWideEnoughForItsCaption)
{
    QTemporaryDir dir;
    QFile config(dir.filePath("config.txt"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // A config file naming the test hospital's file, in the form kind, then db.
    config.write("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\n");
    config.close();
    main.setConfigPath(config.fileName());
    // As the program has them: the caption of start-up, the main window as parent.
    login.setWindowTitle(version::loginCaption());
    // Passing the current flags keeps the dialog a top-level window; setParent alone would reset
    // its flags and embed it in the main window.
    login.setParent(&main, login.windowFlags());

    QList<QRect> seen;
    // Records where the dialog opened, then hides it; hiding leaves exec() without the final
    // check, so nothing ends the program.
    main.runLogin = [&] {
        QTimer::singleShot(0, &login, [&] {
            seen << login.geometry();
            login.hide(); // leaves without a final check
        });
        login.exec();
    };
    // At start-up the main window is on screen but not yet where it ends up.
    const QRect desktop = main.screen()->availableGeometry();
    // Two geometries are expected: one from the login that showing the main window runs, one from
    // log off after the window has moved, so the dialog is centred on the desktop, not on its
    // parent.
    main.move(desktop.center());
    main.show();
    QCoreApplication::processEvents();
    main.move(desktop.topLeft());
    main.actLogOff->trigger();

    ASSERT_EQ(seen.size(), 2);
    for (const QRect& shown : seen) {
        // Up to 2 pixels apart in x plus y allows for halving odd sizes.
        EXPECT_LE((shown.center() - desktop.center()).manhattanLength(), 2)
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    }
    QFont bold = login.font();
    bold.setBold(true);
    // The caption is measured in the bold form of the dialog's font.
    EXPECT_GT(login.width(), QFontMetrics(bold).horizontalAdvance(version::loginCaption()));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(login.minimumSize(), login.maximumSize()) << "fixed size";
    EXPECT_EQ(terminations, 0);
}

TEST_F(Login, ExitAsksFirst)
{
    // Scripts the answer to the next confirm box: "no" keeps the program running, "yes" ends it;
    // both times the question is asked.
    messages.answerNext(false);
    main.actExit->trigger();
    EXPECT_EQ(terminations, 0);
    messages.answerNext(true);
    main.actExit->trigger();
    EXPECT_EQ(terminations, 1);
    const QString question = "confirm: Do you want to exit application?";
    EXPECT_EQ(messages.take(), QStringList({question, question}));
}

TEST_F(Login, F3WithAWrongPairOpensNothing)
{
    addUser("ANA", "pw", "ANA SANTOS");
    showDialog();
    QTest::keyClicks(login.edtUserName, "ANA");
    QTest::keyClicks(login.edtPassword, "px");
    // A wrong pair shows its own box, not the login refusal, and no change-password dialog.
    EXPECT_FALSE(pressF3());
    EXPECT_EQ(messages.take(), QStringList{"information: User and password not valid."});
}

TEST_F(Login, TheChangeButtonWaitsForTwoEqualTexts)
{
    const qint64 id = addUser("ANA", "pw", "ANA SANTOS");
    showDialog();
    QTest::keyClicks(login.edtUserName, "ANA");
    QTest::keyClicks(login.edtPassword, "pw");
    const bool opened = pressF3([&] {
        EXPECT_EQ(changePassword.windowTitle(), "Change your password");
        EXPECT_EQ(changePassword.edtNewPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(changePassword.edtConfirmPassword->echoMode(), QLineEdit::Password);
        // The button stays disabled until both boxes hold the same non-empty text.
        EXPECT_FALSE(changePassword.btnChangePassword->isEnabled());

        QTest::keyClicks(changePassword.edtNewPassword, "abc");
        QTest::keyClick(changePassword.edtNewPassword, Qt::Key_Tab);
        EXPECT_TRUE(changePassword.edtConfirmPassword->hasFocus());
        EXPECT_FALSE(changePassword.btnChangePassword->isEnabled()) << "one box is still empty";

        QTest::keyClicks(changePassword.edtConfirmPassword, "abd");
        // Leaving the confirm box with Tab checks the two texts; a mismatch shows a box and keeps
        // the button disabled.
        QTest::keyClick(changePassword.edtConfirmPassword, Qt::Key_Tab);
        EXPECT_EQ(messages.take(),
                  QStringList{"information: Confirm password does not match. Please enter again."});
        EXPECT_FALSE(changePassword.btnChangePassword->isEnabled());

        changePassword.edtConfirmPassword->setText("abc");
        // Focus goes back to the box so that tabbing out of it checks the new text again.
        changePassword.edtConfirmPassword->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(changePassword.edtConfirmPassword, Qt::Key_Tab);
        EXPECT_TRUE(changePassword.btnChangePassword->isEnabled());
        // Closed without the button.
    });
    EXPECT_TRUE(opened);
    // Closing without pressing the button stores nothing.
    EXPECT_EQ(storedPassword(id), "pw");
}

TEST_F(Login, ALongerPasswordThanTheColumnIsRefused)
{
    const qint64 id = addUser("ANA", "pw", "ANA SANTOS");
    showDialog();
    QTest::keyClicks(login.edtUserName, "ANA");
    QTest::keyClicks(login.edtPassword, "pw");
    EXPECT_TRUE(pressF3([&] {
        // Eleven characters, one more than the limit in the message below.
        QTest::keyClicks(changePassword.edtNewPassword, "abcdefghijk");
        QTest::keyClick(changePassword.edtNewPassword, Qt::Key_Tab);
        QTest::keyClicks(changePassword.edtConfirmPassword, "abcdefghijk");
        QTest::keyClick(changePassword.edtConfirmPassword, Qt::Key_Tab);
        ASSERT_TRUE(changePassword.btnChangePassword->isEnabled());
        QTest::mouseClick(changePassword.btnChangePassword, Qt::LeftButton);
        EXPECT_EQ(messages.take(),
                  QStringList{"information: The password can have at most 10 characters."});
        EXPECT_TRUE(changePassword.isVisible()) << "the user may shorten it";
    }));
    EXPECT_EQ(storedPassword(id), "pw");
}

TEST_F(Login, ARefusedChangeLeavesNothingPending)
{
    const qint64 id = addUser("ANA", "pw", "ANA SANTOS");
    // The trigger refuses every update of USERADMIN, so the store of the new password fails inside
    // the database.
    hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON USERADMIN "
                       "BEGIN SELECT RAISE(ABORT, 'passwords are locked by the HR import'); END");
    showDialog();
    QTest::keyClicks(login.edtUserName, "ANA");
    QTest::keyClicks(login.edtPassword, "pw");
    EXPECT_TRUE(pressF3([&] {
        for (QLineEdit* box : {changePassword.edtNewPassword, changePassword.edtConfirmPassword}) {
            QTest::keyClicks(box, "new");
            QTest::keyClick(box, Qt::Key_Tab);
        }
        QTest::mouseClick(changePassword.btnChangePassword, Qt::LeftButton);
    }));
    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("passwords are locked by the HR import")) << boxes[0].toStdString();
    EXPECT_EQ(storedPassword(id), "pw");
    // The failed store is also undone in the data module, and its row goes back to the old
    // password.
    EXPECT_FALSE(dm.qry_User->hasPendingChanges()) << "no later save may write it";
    EXPECT_EQ(dm.qry_User->text("LOGINPASSWORD"), "pw");
    EXPECT_TRUE(login.isVisible());
}

TEST_F(Login, AGoodChangeIsStored)
{
    const struct Case {
        const char* what;
        QVariant cancelled;
    } cases[] = {{"active account", "N"}, {"cancelled account", "Y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first six letters, upper-cased: "ACTIVE" and "CANCEL".
        const QString loginName = QString(c.what).left(6).toUpper();
        // The cancelled account can still change its password: F3 checks the pair, not whether the
        // account is active.
        const qint64 id = addUser(loginName, "old", "SOMEONE", {{"CANCELLED", c.cancelled}});
        showDialog();
        QTest::keyClicks(login.edtUserName, loginName);
        QTest::keyClicks(login.edtPassword, "old");
        EXPECT_TRUE(pressF3([&] {
            // Ten characters including a quote: exactly at the limit, and stored with the quote.
            QTest::keyClicks(changePassword.edtNewPassword, "New'Pass10");
            QTest::keyClick(changePassword.edtNewPassword, Qt::Key_Tab);
            QTest::keyClicks(changePassword.edtConfirmPassword, "New'Pass10");
            QTest::keyClick(changePassword.edtConfirmPassword, Qt::Key_Tab);
            QTest::mouseClick(changePassword.btnChangePassword, Qt::LeftButton);
        }));
        EXPECT_EQ(messages.take(),
                  QStringList{"information: You have successfully changed your password."});
        EXPECT_EQ(storedPassword(id), "New'Pass10");
        login.hide();
    }
    showDialog();
    // Only ACTIVE is tried, since a cancelled account is refused at login.
    typeLogin("ACTIVE", "New'Pass10");
    EXPECT_FALSE(login.isVisible()) << "the new password logs in at once";
}

} // namespace
