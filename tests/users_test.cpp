// The user accounts list and the credentials dialog.
#include "admin/UserTemp.h"
#include "admin/Users.h"
#include "app/LoginCheck.h"
#include "app/MainWindow.h"
#include "data/DataModule.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"
#include "ui/DatasetGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// "tick" for a green mark, "cross" for a red one, as the grid paints them.
QString mark(const QVariant& decoration)
{
    // The icon is rendered at 16×16, and opaque pixels are counted whose green beats red by more
    // than 60, or red beats green by more than 60. The larger count names the mark, and a tie,
    // such as an icon with no coloured pixels, gives "none".
    const QImage image = decoration.value<QIcon>().pixmap(16, 16).toImage();
    int green = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels under half alpha are background and are not counted.
            if (c.alpha() < 128)
                continue;
            green += c.green() > c.red() + 60;
            red += c.red() > c.green() + 60;
        }
    }
    return green > red ? "tick" : red > green ? "cross" : "none";
}

class Users : public testing::Test {
protected:
    // The connection name is made unique with a UUID, so the fixtures of one run never share a
    // connection. User ID 77 is the value later expected in CREATEDBY and UPDATEDBY.
    Users() : userTemp(dm), users(dm, session, userTemp, messages)
    {
        dm.setDatabase(
            Database::openSqlite(hospital.file(), "users-" + QUuid::createUuid().toString()));
        hospital.addCompany(); // the server time is read through it
        session.userid = 77;
    }

    // The password "pw" and CANCELLED "N" are filled in only when they are absent. A value given
    // as null is kept, because contains() checks for the key and not its value. The new row's ID
    // is returned.
    qint64 addUser(const QString& loginName, const QString& name, QVariantMap values = {})
    {
        values.insert("LOGINNAME", loginName);
        values.insert("NAME", name);
        if (!values.contains("LOGINPASSWORD"))
            values.insert("LOGINPASSWORD", "pw");
        if (!values.contains("CANCELLED"))
            values.insert("CANCELLED", "N");
        return hospital.insert("USERADMIN", values);
    }

    qint64 addPhysician(const QString& name, const QString& cancelled = "N")
    {
        return hospital.insert("HIS_PHYSICIANSLIST", {{"NAME", name}, {"CANCELLED", cancelled}});
    }

    // Each row as "LOGINNAME|NAME|doctor mark|rx mark".
    QStringList gridRows() const
    {
        // Columns 0 to 3 are the login name, the name, the doctor icon and the rx icon. Each icon
        // is reduced by mark() to "tick", "cross" or "none".
        const QAbstractItemModel& model = *users.grid->model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << QStringList{model.index(row, 0).data().toString(),
                                model.index(row, 1).data().toString(),
                                mark(model.index(row, 2).data(Qt::DecorationRole)),
                                mark(model.index(row, 3).data(Qt::DecorationRole))}
                        .join('|');
        return rows;
    }

    QStringList gridNames() const
    {
        QStringList names;
        for (int row = 0; row < users.grid->model()->rowCount(); ++row)
            names << users.grid->model()->index(row, 1).data().toString();
        return names;
    }

    // Clicking the button is the search; the tests show that Enter alone does not search.
    void searchFor(const QString& text)
    {
        users.edtSearch->setText(text);
        QTest::mouseClick(users.btnSearch, Qt::LeftButton);
    }

    // Runs `trigger`; `drive` runs inside the credentials dialog if it opens,
    // which is closed with "&Close" unless `drive` closed it. Returns whether it opened.
    bool withCredentials(const std::function<void()>& trigger,
                         const std::function<void()>& drive = {})
    {
        // The single shot is queued before trigger(). It therefore runs on the first pass of the
        // event loop, which happens inside the dialog's own loop if trigger() opens it. If
        // trigger() opens nothing, the processEvents below runs the shot, which finds no visible
        // dialog.
        bool opened = false;
        QTimer::singleShot(0, &userTemp, [&] {
            opened = userTemp.isVisible();
            if (!opened)
                return;
            // The dialog is made the active window so that the key clicks in drive reach its
            // boxes.
            QApplication::setActiveWindow(&userTemp);
            if (drive)
                drive();
            if (userTemp.isVisible())
                QTest::mouseClick(userTemp.btnClose, Qt::LeftButton);
        });
        trigger();
        QCoreApplication::processEvents(); // the guard above, when no dialog took it
        return opened;
    }

    QVariant stored(qint64 id, const QString& column)
    {
        return hospital.scalar("SELECT " + column + " FROM USERADMIN WHERE ID = ?", {id});
    }

    // The stamp must lie between one second before `before` and one second after now, so it was
    // written during the action and with the server's clock.
    void expectServerStamp(const QVariant& stamp, const QDateTime& before)
    {
        const QDateTime written = stamp.toDateTime();
        EXPECT_GE(written, before.addSecs(-1)) << stamp.toString().toStdString();
        EXPECT_LE(written, QDateTime::currentDateTime().addSecs(1))
            << stamp.toString().toStdString();
    }

    test::TestHospital hospital;
    test::ScriptedMessages messages;
    Tdm_1 dm;
    Session session;
    Tf_UserTemp userTemp;
    Tf_Users users;
};

TEST_F(Users, TheListShowsTheActiveAccountsWithTheirMarks)
{
    // The rows are sorted by login name. CANCELLED "Y" and a null CANCELLED are both left out.
    // PFID 3 gives a doctor tick while 0 or none gives a cross, and PHARMACYACCESS "Y" gives an rx
    // tick while "N" or none gives a cross.
    addUser("ZED", "ZOE ZAMORA", {{"PFID", 3}, {"PHARMACYACCESS", "Y"}});
    addUser("AMY", "AMY ADAMS", {{"PFID", 0}, {"PHARMACYACCESS", "N"}});
    addUser("BOB", "BOB BAUTISTA");
    addUser("OLD", "OLGA OLD", {{"CANCELLED", "Y"}});
    addUser("NUL", "NULL CANCELLED", {{"CANCELLED", QVariant()}});

    users.showList();
    EXPECT_TRUE(users.isVisible());
    EXPECT_FALSE(users.isModal());
    EXPECT_EQ(users.windowTitle(), "Users");
    QStringList headers;
    for (int column = 0; column < users.grid->model()->columnCount(); ++column)
        headers << users.grid->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"USER NAME", "NAME", "DOCTOR", "RX ACCESS"}));
    EXPECT_EQ(gridRows(), QStringList({"AMY|AMY ADAMS|cross|cross", "BOB|BOB BAUTISTA|cross|cross",
                                       "ZED|ZOE ZAMORA|tick|tick"}));
    // After showList the first row is current, so Edit works without a click.
    EXPECT_EQ(dm.qry_User->currentRow(), 0);
    EXPECT_EQ(users.lblCount->text(), "3");
    EXPECT_EQ(users.grid->emptyText(), "No Display To Display");
}

TEST_F(Users, OnlyTheSearchButtonSearchesAndItFindsTheTextAnywhere)
{
    addUser("MARIA", "MARIA DELA CRUZ");
    addUser("JOSE", "JOSE O'BRIEN");
    addUser("CARE", "100% CARE NURSE");
    addUser("ANNA1", "ANNA_BELLE");
    addUser("ANNA2", "ANNABELLE");
    addUser("GONE", "DELA GONE", {{"CANCELLED", "Y"}});
    addUser("NINO", "NIÑO SANTOS");
    users.showList();

    users.edtSearch->setText("DELA");
    QTest::keyClick(users.edtSearch, Qt::Key_Return);
    // All six active accounts stay listed; GONE is cancelled and never shows.
    EXPECT_EQ(gridNames().size(), 6) << "Enter does not search";
    EXPECT_TRUE(messages.shown().isEmpty());

    // A lone % finds only the name that holds a percent sign, so it is matched as a character. The
    // quote cases are plain text, lower case finds upper-case names, including ñ, and a NUL inside
    // the text is dropped. Empty text lists every active account by name, and ANNABELLE comes
    // before ANNA_BELLE because B sorts before _.
    const struct Case {
        QString text;
        QStringList names;
    } cases[] = {
        {"DELA", {"MARIA DELA CRUZ"}},
        {"O'BRIEN", {"JOSE O'BRIEN"}},
        {"%", {"100% CARE NURSE"}},
        {"A_B", {"ANNA_BELLE"}},
        {"' OR ''='", {}},
        {"dela cruz", {"MARIA DELA CRUZ"}},
        {QString(QChar::Null) + "NOSUCH", {}},
        {"O'B" + QString(QChar::Null) + "RIEN", {"JOSE O'BRIEN"}},
        {"niño", {"NIÑO SANTOS"}},
        {"",
         {"100% CARE NURSE", "ANNABELLE", "ANNA_BELLE", "JOSE O'BRIEN", "MARIA DELA CRUZ",
          "NIÑO SANTOS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        searchFor(c.text);
        EXPECT_EQ(gridNames(), c.names);
        EXPECT_EQ(users.lblCount->text(), QString::number(c.names.size()));
    }
}

TEST_F(Users, AnAddedAccountIsStampedAndCanLogInAtOnce)
{
    addUser("AMY", "AMY ADAMS");
    const qint64 doctor = addPhysician("DR ACTIVE");
    addPhysician("DR GONE", "Y");
    users.showList();
    // The list is not searched with NEW yet. After the save it is searched again with the box's
    // text, so only NEW NURSE shows.
    users.edtSearch->setText("NEW"); // typed, not yet searched
    const QDateTime before = QDateTime::currentDateTime();

    EXPECT_TRUE(withCredentials([&] { QTest::mouseClick(users.btnAdd, Qt::LeftButton); },
                                [&] {
                                    EXPECT_EQ(userTemp.windowTitle(), "Credentials");
                                    // Only the active physician is offered. Key_Down picks it, and
                                    // the user name and the name are upper-cased while typed. The
                                    // password keeps its case and its quote, and ticking
                                    // post-record stores UNPOSTKIV "Y".
                                    EXPECT_EQ(userTemp.cboPhysician->count(), 1)
                                        << "cancelled physicians are not offered";
                                    EXPECT_EQ(userTemp.cboPhysician->itemText(0), "DR ACTIVE");
                                    EXPECT_EQ(userTemp.edtUserName->text(), "");
                                    EXPECT_FALSE(userTemp.chkPostRecord->isChecked());
                                    QTest::keyClicks(userTemp.edtUserName, "nurse2");
                                    EXPECT_EQ(userTemp.edtUserName->text(), "NURSE2");
                                    QTest::keyClicks(userTemp.edtPassword, "Pw'1");
                                    QTest::keyClicks(userTemp.edtName, "new nurse");
                                    QTest::keyClick(userTemp.cboPhysician, Qt::Key_Down);
                                    QTest::keyClick(userTemp.chkPostRecord, Qt::Key_Space);
                                    QTest::mouseClick(userTemp.btnSave, Qt::LeftButton);
                                }));

    const QVariant id = hospital.scalar("SELECT ID FROM USERADMIN WHERE LOGINNAME = 'NURSE2'");
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(stored(id.toLongLong(), "LOGINPASSWORD"), "Pw'1");
    EXPECT_EQ(stored(id.toLongLong(), "NAME"), "NEW NURSE");
    EXPECT_EQ(stored(id.toLongLong(), "PFID").toLongLong(), doctor);
    EXPECT_EQ(stored(id.toLongLong(), "UNPOSTKIV"), "Y");
    // PHARMACYACCESS stays null because its box was never touched.
    EXPECT_TRUE(stored(id.toLongLong(), "PHARMACYACCESS").isNull()) << "never touched";
    EXPECT_EQ(stored(id.toLongLong(), "CANCELLED"), "N");
    EXPECT_EQ(stored(id.toLongLong(), "CREATEDBY").toLongLong(), 77);
    expectServerStamp(stored(id.toLongLong(), "CREATEDDATETIME"), before);
    // A new row has no UPDATEDBY; only CREATEDBY and CREATEDDATETIME are stamped.
    EXPECT_TRUE(stored(id.toLongLong(), "UPDATEDBY").isNull());
    EXPECT_EQ(gridNames(), QStringList{"NEW NURSE"}) << "searched again with the box's text";

    Session nurseSession;
    // A fresh session logs in with the stored credentials straight away. mayPost follows
    // UNPOSTKIV, and pfid is the chosen physician.
    const std::optional<UserAccount> account = LoginCheck(dm, nurseSession).check("NURSE2", "Pw'1");
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->mayPost);
    EXPECT_EQ(account->pfid, doctor);
}

TEST_F(Users, ClosingTheCredentialsWritesNothing)
{
    const qint64 amy = addUser("AMY", "AMY ADAMS");
    users.showList();
    EXPECT_TRUE(withCredentials([&] { QTest::mouseClick(users.btnAdd, Qt::LeftButton); },
                                [&] { QTest::keyClicks(userTemp.edtUserName, "ghost"); }));
    EXPECT_TRUE(withCredentials([&] { QTest::mouseClick(users.btnEdit, Qt::LeftButton); },
                                [&] { QTest::keyClicks(userTemp.edtName, " X"); }));
    // Typing and then closing, both when adding and when editing, leaves one row with its name
    // unchanged and no pending changes in qry_User.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN").toInt(), 1);
    EXPECT_EQ(stored(amy, "NAME"), "AMY ADAMS");
    EXPECT_TRUE(stored(amy, "UPDATEDBY").isNull());
    EXPECT_EQ(gridNames(), QStringList{"AMY ADAMS"});
    EXPECT_FALSE(dm.qry_User->hasPendingChanges());
    EXPECT_EQ(users.lblCount->text(), "1");
}

TEST_F(Users, AnEditIsStampedAndLeavesUntouchedFlagsAlone)
{
    const qint64 gone = addPhysician("DR GONE", "Y");
    addPhysician("DR ACTIVE");
    const qint64 amy =
        addUser("AMY", "AMY ADAMS", {{"PFID", gone}, {"PHARMACYACCESS", "N"}, {"CREATEDBY", 5}});
    const qint64 ben = addUser("BEN", "BEN BAUTISTA", {{"UNPOSTKIV", "Y"}});
    users.showList();
    const QDateTime before = QDateTime::currentDateTime();

    // Row 0 is AMY, because the rows are sorted by login name.
    const QModelIndex amyRow = users.grid->model()->index(0, 1);
    EXPECT_TRUE(withCredentials(
        [&] {
            // A real double click: press, release, then the double-click press and its release.
            QWidget* viewport = users.grid->viewport();
            // The click lands at the centre of AMY's name cell, in viewport coordinates.
            const QPoint at = users.grid->visualRect(amyRow).center();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        },
        [&] {
            EXPECT_EQ(userTemp.edtUserName->text(), "AMY");
            EXPECT_EQ(userTemp.edtPassword->text(), "pw");
            EXPECT_EQ(userTemp.edtPassword->echoMode(), QLineEdit::Password);
            QTest::mouseClick(userTemp.btnShowPassword, Qt::LeftButton);
            EXPECT_EQ(userTemp.edtPassword->echoMode(), QLineEdit::Normal);
            QTest::mouseClick(userTemp.btnShowPassword, Qt::LeftButton);
            EXPECT_EQ(userTemp.edtPassword->echoMode(), QLineEdit::Password);
            // AMY's physician is cancelled and therefore not offered, so the box shows nothing.
            EXPECT_EQ(userTemp.cboPhysician->currentText(), "")
                << "linked to a cancelled physician";
            EXPECT_FALSE(userTemp.chkPostRecord->isChecked()) << "null shows unticked";
            userTemp.edtName->selectAll();
            QTest::keyClicks(userTemp.edtName, "amy b adams");
            QTest::keyClick(userTemp.chkPharmacyAccess, Qt::Key_Space);
            QTest::mouseClick(userTemp.btnSave, Qt::LeftButton);
        }));
    // Only the boxes that were changed are written. A null UNPOSTKIV stays null, the cancelled
    // physician stays linked, and CREATEDBY keeps its 5 while UPDATEDBY gets 77.
    EXPECT_EQ(stored(amy, "NAME"), "AMY B ADAMS");
    EXPECT_EQ(stored(amy, "PHARMACYACCESS"), "Y");
    EXPECT_TRUE(stored(amy, "UNPOSTKIV").isNull()) << "unchanged null stays null";
    EXPECT_EQ(stored(amy, "PFID").toLongLong(), gone);
    EXPECT_EQ(stored(amy, "UPDATEDBY").toLongLong(), 77);
    expectServerStamp(stored(amy, "UPDATEDDATETIME"), before);
    EXPECT_EQ(stored(amy, "CREATEDBY").toLongLong(), 5);
    EXPECT_EQ(stored(amy, "CANCELLED"), "N");

    // locate makes BEN's row current, so Edit opens his account.
    ASSERT_TRUE(dm.qry_User->locate("ID", ben));
    EXPECT_TRUE(withCredentials([&] { QTest::mouseClick(users.btnEdit, Qt::LeftButton); },
                                [&] {
                                    EXPECT_TRUE(userTemp.chkPostRecord->isChecked());
                                    QTest::keyClick(userTemp.chkPostRecord, Qt::Key_Space);
                                    QTest::mouseClick(userTemp.btnSave, Qt::LeftButton);
                                }));
    // Unticking a ticked box writes "N", while PHARMACYACCESS, never touched, stays null.
    EXPECT_EQ(stored(ben, "UNPOSTKIV"), "N");
    EXPECT_TRUE(stored(ben, "PHARMACYACCESS").isNull());
}

TEST_F(Users, EditWithoutARowOpensNothing)
{
    addUser("AMY", "AMY ADAMS");
    users.showList();
    // Searching for NOBODY empties the grid, so there is no current row for Edit to open.
    searchFor("NOBODY");
    EXPECT_EQ(users.lblCount->text(), "0");
    EXPECT_FALSE(withCredentials([&] { QTest::mouseClick(users.btnEdit, Qt::LeftButton); }));
}

// The database refuses the account (a lock, a trigger): the credentials stay
// open with what was typed; "&Save" again writes that row once, "&Close" drops
// it, and a later save of another account never writes it.
TEST_F(Users, ARefusedSaveIsRetriedOrDroppedAndNeverWrittenLater)
{
    Database& db = hospital.db();
    // The BEFORE triggers abort any insert or update on USERADMIN with a message while the lock
    // flag is 1. The AFTER triggers log each write that got through into WRITES, so the test sees
    // exactly which rows reached the table and in what order.
    db.exec("CREATE TABLE ACCOUNT_LOCK (LOCKED INTEGER)");
    db.exec("INSERT INTO ACCOUNT_LOCK VALUES (0)");
    db.exec("CREATE TABLE WRITES (WHAT TEXT)");
    for (const QString when : {"INSERT", "UPDATE"}) {
        db.exec("CREATE TRIGGER refuse_" + when + " BEFORE " + when +
                " ON USERADMIN WHEN (SELECT LOCKED FROM ACCOUNT_LOCK) = 1 "
                "BEGIN SELECT RAISE(ABORT, 'accounts are locked by the HR import'); END");
        db.exec("CREATE TRIGGER log_" + when + " AFTER " + when + " ON USERADMIN BEGIN " +
                "INSERT INTO WRITES VALUES ('" + when + " ' || NEW.LOGINNAME); END");
    }
    // The bool is bound as the flag, and true compares equal to the trigger's 1.
    const auto lock = [&](bool locked) { db.exec("UPDATE ACCOUNT_LOCK SET LOCKED = ?", {locked}); };
    const auto writes = [&] {
        QStringList out;
        QSqlQuery query = db.exec("SELECT WHAT FROM WRITES ORDER BY rowid");
        while (query.next())
            out << query.value(0).toString();
        return out;
    };

    // Every case ends with an edit of AMY, so its writes end with "UPDATE AMY". A retried save
    // shows its single write first. A closed refusal leaves only AMY's write, so the dropped row
    // never reaches the table with AMY's save.
    const struct Case {
        const char* what;
        bool add;   // or edit BEN
        bool retry; // or close
        QStringList writes;
        QStringList names;
    } cases[] = {
        {"added, refused twice, then saved",
         true,
         true,
         {"INSERT NURSE2", "UPDATE AMY"},
         {"AMY B ADAMS", "BEN BAUTISTA", "NEW NURSE"}},
        {"added, refused, then closed",
         true,
         false,
         {"UPDATE AMY"},
         {"AMY B ADAMS", "BEN BAUTISTA"}},
        {"edited, refused twice, then saved",
         false,
         true,
         {"UPDATE BEN", "UPDATE AMY"},
         {"AMY B ADAMS", "BEN B BAUTISTA"}},
        {"edited, refused, then closed",
         false,
         false,
         {"UPDATE AMY"},
         {"AMY B ADAMS", "BEN BAUTISTA"}},
    };
    // Each refusal must raise exactly one error box carrying the trigger's message.
    const auto expectRefusal = [&] {
        const QStringList boxes = messages.take();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0].startsWith("error: ")) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains("accounts are locked by the HR import"))
            << boxes[0].toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // USERADMIN is emptied for each case. WRITES is emptied after addUser, because those two
        // inserts are logged too.
        db.exec("DELETE FROM USERADMIN");
        const qint64 amy = addUser("AMY", "AMY ADAMS");
        const qint64 ben = addUser("BEN", "BEN BAUTISTA");
        db.exec("DELETE FROM WRITES");
        users.showList();
        // The lock is set only after the list is shown, so loading the list is not refused.
        lock(true);

        const auto trigger = [&] {
            if (!c.add) {
                // ASSERT returns only from this lambda, so a failed locate skips the click, and
                // withCredentials then reports that no dialog opened.
                ASSERT_TRUE(dm.qry_User->locate("ID", ben));
            }
            QTest::mouseClick(c.add ? users.btnAdd : users.btnEdit, Qt::LeftButton);
        };
        EXPECT_TRUE(withCredentials(trigger, [&] {
            if (c.add) {
                QTest::keyClicks(userTemp.edtUserName, "nurse2");
                QTest::keyClicks(userTemp.edtPassword, "pw");
                QTest::keyClicks(userTemp.edtName, "new nurse");
            } else {
                userTemp.edtName->selectAll();
                QTest::keyClicks(userTemp.edtName, "ben b bautista");
            }
            QTest::mouseClick(userTemp.btnSave, Qt::LeftButton);
            expectRefusal();
            EXPECT_TRUE(userTemp.isVisible()) << "the credentials stay open";
            // After a refusal the boxes keep what was typed, already upper-cased.
            EXPECT_EQ(userTemp.edtUserName->text(), c.add ? "NURSE2" : "BEN");
            EXPECT_EQ(userTemp.edtName->text(), c.add ? "NEW NURSE" : "BEN B BAUTISTA");
            if (!c.retry)
                return; // closed by "&Close"
            QTest::mouseClick(userTemp.btnSave, Qt::LeftButton);
            expectRefusal(); // once more
            // The lock is lifted only before the third save, so that save goes through and closes
            // the dialog.
            lock(false);
            QTest::mouseClick(userTemp.btnSave, Qt::LeftButton);
            EXPECT_FALSE(userTemp.isVisible());
        }));
        // The lock is also lifted for the cases that closed, so that AMY's later edit can be
        // written.
        lock(false);
        // Whether the row was retried or dropped, no change is left pending in qry_User to ride
        // along with the next save.
        EXPECT_FALSE(dm.qry_User->hasPendingChanges());

        // A later save of another account.
        ASSERT_TRUE(dm.qry_User->locate("ID", amy));
        EXPECT_TRUE(withCredentials([&] { QTest::mouseClick(users.btnEdit, Qt::LeftButton); },
                                    [&] {
                                        userTemp.edtName->selectAll();
                                        QTest::keyClicks(userTemp.edtName, "amy b adams");
                                        QTest::mouseClick(userTemp.btnSave, Qt::LeftButton);
                                    }));
        EXPECT_TRUE(messages.take().isEmpty());
        EXPECT_EQ(writes(), c.writes);
        EXPECT_EQ(gridNames(), c.names);
        QStringList storedNames;
        QSqlQuery query = db.exec("SELECT NAME FROM USERADMIN ORDER BY NAME");
        while (query.next())
            storedNames << query.value(0).toString();
        EXPECT_EQ(storedNames, c.names);
    }
}

TEST_F(Users, OnlyAdministratorsReachTheList)
{
    // A null ADMINISTRATOR counts as not an administrator.
    const qint64 nurse = addUser("NURSE", "NINA NURSE", {{"ADMINISTRATOR", QVariant()}});
    const qint64 admin = addUser("ADMIN", "ADA ADMIN", {{"ADMINISTRATOR", "Y"}});
    Clock clock;
    Tf_Main main(dm, messages, clock);
    // After followRight, actUsers opens the list only in an administrator's session. Beginning a
    // non-administrator's session hides a list that is already open, as the last check shows.
    users.followRight(main.actUsers);
    LoginCheck check(dm, main.session);

    main.beginSession(*check.check("NURSE", "pw"));
    ASSERT_EQ(main.session.userid, nurse);
    main.actUsers->trigger();
    EXPECT_FALSE(users.isVisible());

    main.beginSession(*check.check("ADMIN", "pw"));
    ASSERT_EQ(main.session.userid, admin);
    main.actUsers->trigger();
    EXPECT_TRUE(users.isVisible());

    main.beginSession(*check.check("NURSE", "pw"));
    EXPECT_FALSE(users.isVisible()) << "a nurse logging on next cannot keep the administrator's list";
}

} // namespace
