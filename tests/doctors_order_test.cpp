// The course in the ward: the "Doctors Order" page of the editor and its order
// dialog, what they show and what they store.
#include "app/EditorAssembly.h"
#include "data/Clock.h"
#include "data/Filters.h"
#include "data/Session.h"
#include "editor/DoctorsOrderPage.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "support/OpenSummary.h"
#include "support/QtPrinters.h"
#include "ui/DatasetGrid.h"
#include "ui/DateEdit.h"
#include "ui/FieldNote.h"
#include "ui/Marks.h"
#include "ward/DoctorOrder.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

using Step = std::function<void(Tf_DoctorOrder&)>;

// Works the order dialog each time it opens, one step per opening; a step
// that leaves the dialog open is followed by a cancel.
class DialogScript : public QObject {
public:
    // Watches the dialog's events for as long as this object lives; the dialog must outlive it.
    explicit DialogScript(Tf_DoctorOrder& dialog)
        : dialog_(dialog) {
        dialog_.installEventFilter(this);
    }
    // Any step still queued when the fixture ends fails the test, so a case whose dialog never
    // opened is caught.
    ~DialogScript() override {
        dialog_.removeEventFilter(this);
        EXPECT_TRUE(steps.isEmpty()) << "the order dialog opened fewer times than expected";
    }
    // Queued in the order of the openings: each Show takes the first step.
    QList<Step> steps;

protected:
    // On Show the step is put off with a zero timer, so it runs from the event loop after the show
    // has been handled. For a dialog shown with exec, that is inside the dialog's own loop.
    // Returning false lets the dialog still get the event, and the timer is tied to the dialog, so
    // it is dropped if the dialog goes away.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, &dialog_, [this] { act(); });
        return false;
    }

private:
    // The dialog is made the active window so key clicks reach its focus widget. A dialog left
    // open afterwards is rejected so its loop returns and the test goes on.
    void act() {
        QApplication::setActiveWindow(&dialog_);
        if (steps.isEmpty())
            ADD_FAILURE() << "the order dialog opened unexpectedly";
        else
            steps.takeFirst()(dialog_);
        if (dialog_.isVisible())
            dialog_.reject();
    }
    Tf_DoctorOrder& dialog_;
};

// What the user does in the dialog.
Step write(const QString& text) {
    // Focuses the order's text and types into it. Typed lowercase text is stored uppercase, as the
    // add test's expected rows show.
    return [text](Tf_DoctorOrder& d) {
        d.mmoOrder->setFocus();
        QTest::keyClicks(d.mmoOrder, text);
    };
}
Step choosePhysician() {
    // One Down key in the requesting-physician list picks the entry after the current one; the
    // tests expect DR. SANTOS from it.
    return [](Tf_DoctorOrder& d) {
        d.cboRequestedBy->setFocus();
        QTest::keyClick(d.cboRequestedBy, Qt::Key_Down);
    };
}
Step clickValidate() {
    // Space on the focused box flips the validate tick, so two clicks leave it as it was.
    return [](Tf_DoctorOrder& d) {
        d.chkValidate->setFocus();
        QTest::keyClick(d.chkValidate, Qt::Key_Space);
    };
}
Step clear(DateEdit* Tf_DoctorOrder::*date) {
    // Focuses the given date through a member pointer and sets it to the edit's minimum, the value
    // these tests use as an emptied date.
    return [date](Tf_DoctorOrder& d) {
        (d.*date)->setFocus();
        (d.*date)->setDate((d.*date)->minimumDate());
    };
}
// Leaves the field worked on last, as the save rule waits for that, and
// clicks "&Save".
Step save() {
    // Tab is sent to whichever widget has focus, so the last step's field is left before the
    // click.
    return [](Tf_DoctorOrder& d) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::mouseClick(d.btnSave, Qt::LeftButton);
    };
}
Step all(QList<Step> steps) {
    // Runs the steps in order within one opening of the dialog.
    return [steps](Tf_DoctorOrder& d) {
        for (const Step& step : steps)
            step(d);
    };
}

enum class Who { Physician, Nurse, Clerk };

// The workstation clock's fixed time. Stored times on its date are taken to come from it, and
// other dates from the database's clock.
const QDateTime workstationNow(QDate(2024, 3, 15), QTime(10, 0));

class DoctorsOrderTest : public testing::Test {
protected:
    // Adds a company, two physicians and three users. The physician user is tied to DR. SANTOS by
    // PFID, the nurse has no PFID, and the clerk has PFID 0. The user and doctor lists are then
    // opened without cancelled rows.
    DoctorsOrderTest() {
        test::TestHospital& h = summary.hospital;
        h.addCompany();
        drSantos = h.insert("HIS_PHYSICIANSLIST", {{"NAME", "DR. SANTOS"}, {"CANCELLED", "N"}});
        drReyes = h.insert("HIS_PHYSICIANSLIST", {{"NAME", "DR. REYES"}, {"CANCELLED", "N"}});
        physician =
            h.insert("USERADMIN", {{"NAME", "DR. SANTOS"}, {"PFID", drSantos}, {"CANCELLED", "N"}});
        nurse = h.insert("USERADMIN", {{"NAME", "NURSE JOY"}, {"CANCELLED", "N"}});
        clerk = h.insert("USERADMIN", {{"NAME", "CLERK ZERO"}, {"PFID", 0}, {"CANCELLED", "N"}});
        // The cast gives the initializer list a single element type for both lists.
        for (Query* list : {static_cast<Query*>(summary.dm.qry_User), summary.dm.brw_DR}) {
            list->setFilter(filters::notCancelled());
            list->open();
        }
    }

    // Opens the summary, posted when asked, and records DR. SANTOS as a physician of the
    // admission. The page is entered only after that record exists.
    void open(bool posted = false) {
        summary.open(posted ? QVariantMap{{"CF4POSTED", "Y"}} : QVariantMap{});
        summary.hospital.insert("HIS_PFRECORD", {{"HOSPITALRECORDID", summary.admission},
                                                 {"PHYSICIANSLISTID", drSantos},
                                                 {"DRNAME", "DR. SANTOS"}});
        page.enter();
    }

    // Stores an unvalidated order of the admission, requested by DR. SANTOS and dated 03/14/2024
    // 08:00. Keys in more replace these defaults, because QMap's insert of a map overwrites keys
    // already present.
    qint64 addOrder(const QString& text, qint64 createdBy, const QVariantMap& more = {}) {
        QVariantMap row{{"HOSPITALRECNO", summary.admission},
                        {"DOCTORSORDER", text},
                        {"CREATEDBY", createdBy},
                        {"CANCELLED", "N"},
                        {"ORDERREQUESTEDBY", drSantos},
                        {"DATEORDERED", QDateTime(QDate(2024, 3, 14), QTime(8, 0))},
                        {"ORDERVALIDATEDDATETIME", QDateTime(QDate(2024, 3, 14), QTime(8, 0))},
                        {"VALIDATE", "N"}};
        row.insert(more);
        return summary.hospital.insert("HIS_DOCTORSORDER", row);
    }

    // Null gives "-", so an empty stamp reads "validated by -". An id with no user gives an empty
    // name.
    QString userName(const QVariant& id) {
        if (id.isNull())
            return "-";
        return summary.hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id})
            .toString()
            .trimmed();
    }

    // Whose clock a stored time came from: the test's workstation is in 2024.
    static QString clockOf(const QVariant& value) {
        const QDate date = value.toDateTime().date();
        // A value on 03/15/2024 gives "workstation", one on today's date gives "server", and one
        // on 03/14/2024 gives "03/14/2024".
        if (date == workstationNow.date())
            return "workstation";
        return date == QDate::currentDate() ? "server" : date.toString("MM/dd/yyyy");
    }

    // Every order of the admission as stored, one line each.
    QStringList stored() {
        QStringList rows;
        // Reads the whole table in ID order, not only this admission's orders, so tests delete all
        // orders between cases.
        QSqlQuery query =
            summary.hospital.db().exec("SELECT ORDERTYPE, VALIDATE, ORDERVALIDATEBY, "
                                       "ORDERVALIDATEDDATETIME, DOCTORSORDER, CREATEDBY, "
                                       "UPDATEDBY FROM HIS_DOCTORSORDER ORDER BY ID");
        // A row reads like "D | N | validated by - on workstation | CBC | created by DR. SANTOS |
        // updated by -".
        while (query.next())
            rows << QStringList{query.value(0).toString(),
                                query.value(1).toString(),
                                "validated by " + userName(query.value(2)) + " on " +
                                    clockOf(query.value(3)),
                                query.value(4).toString(),
                                "created by " + userName(query.value(5)),
                                "updated by " + userName(query.value(6))}
                        .join(" | ");
        return rows;
    }

    // The list as the user reads it.
    QStringList listed() {
        // The first four columns are read as text. The fifth column's icon is rendered at 16 px
        // and compared with the tick and cross marks; anything else reads "?".
        QStringList rows;
        const QAbstractItemModel& model = *page.grid->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 4; ++column)
                cells << model.index(row, column).data().toString();
            const QImage mark =
                model.index(row, 4).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
            cells << (mark == marks::tick().pixmap(16).toImage()    ? "tick"
                      : mark == marks::cross().pixmap(16).toImage() ? "cross"
                                                                    : "?");
            rows << cells.join(" | ");
        }
        return rows;
    }

    qint64 user(Who who) const {
        return who == Who::Physician ? physician : who == Who::Nurse ? nurse : clerk;
    }

    // Members are built in declaration order: the page needs the summary's context, the session
    // and the clock, and the script needs the page's dialog, so this order must stay.
    test::OpenSummary summary;
    Session session;
    FixedClock clock{workstationNow};
    DoctorsOrderPage page{summary.context, session, clock};
    DialogScript dialog{*page.f_DoctorOrder};
    qint64 drSantos = 0, drReyes = 0, physician = 0, nurse = 0, clerk = 0;
};

struct AddCase {
    const char* name;
    Who who;
    QList<Step> steps;
    QString stored;
    QStringList messages;
};

TEST_F(DoctorsOrderTest, AddingStoresTheOrderByWhoWritesIt) {
    const QString refused = "information: Your account is not allowed to validate doctors order.";
    // A physician's order is a doctor's order (D), and anyone else's is a phone order (P),
    // validated at once. Unticking a phone order cannot be undone by ticking again, and a user
    // whose PFID is 0 counts as no physician.
    const AddCase cases[] = {
        {"a physician's own order waits for validation",
         Who::Physician,
         {},
         "D | N | validated by - on workstation",
         {}},
        {"a physician's tick is dated by the server and signed at saving",
         Who::Physician,
         {clickValidate()},
         "D | Y | validated by DR. SANTOS on server",
         {}},
        {"anyone else writes a validated phone order",
         Who::Nurse,
         {},
         "P | Y | validated by NURSE JOY on workstation",
         {}},
        {"unticked, a phone order cannot be ticked again",
         Who::Nurse,
         {clickValidate(), clickValidate()},
         "P | N | validated by - on workstation",
         {refused}},
        {"a physician id of 0 is no physician",
         Who::Clerk,
         {clickValidate(), clickValidate()},
         "P | N | validated by - on workstation",
         {refused}},
    };
    // Every case opens the summary again and deletes every order at its end, so stored() sees only
    // that case's row.
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        session.userid = user(c.who);
        const QString creator = userName(session.userid);
        QString shownType;
        // The first step records the order type shown as the dialog opens, before anything is
        // typed. The case's own steps then run after the text and physician and before saving.
        QList<Step> steps{[&](Tf_DoctorOrder& d) { shownType = d.cboOrderType->currentText(); },
                          write("paracetamol 500mg"), choosePhysician()};
        steps << c.steps << save();
        dialog.steps << all(steps);
        QTest::mouseClick(page.btnAdd, Qt::LeftButton);

        // The typed text is stored uppercase, and a new order has no updater.
        EXPECT_EQ(stored(), QStringList{c.stored + " | PARACETAMOL 500MG | created by " + creator +
                                        " | updated by -"});
        EXPECT_EQ(summary.messages.take(), c.messages);
        EXPECT_EQ(shownType, c.who == Who::Physician ? "DOCTOR'S ORDER" : "PHONE ORDER");
        EXPECT_EQ(page.f_DoctorOrder->windowTitle(), "New Doctors Order");
        const QVariant id = summary.hospital.scalar("SELECT MAX(ID) FROM HIS_DOCTORSORDER");
        QSqlQuery row =
            summary.hospital.db().exec("SELECT HOSPITALRECNO, CANCELLED, STATUS, EXCLUDE, "
                                       "ORDERREQUESTEDBY, DATEORDERED, CREATEDDATETIME "
                                       "FROM HIS_DOCTORSORDER WHERE ID = ?",
                                       {id});
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toLongLong(), summary.admission);
        // CANCELLED, STATUS and EXCLUDE are concatenated: "N" + "SAVED" + "N".
        EXPECT_EQ(row.value(1).toString() + row.value(2).toString() + row.value(3).toString(),
                  "NSAVEDN");
        EXPECT_EQ(row.value(4).toLongLong(), drSantos);
        // The date the order was written keeps its time of day.
        EXPECT_EQ(summary.dm.qry_DocOrder->value("DATEORDERED").toDateTime(), workstationNow);
        EXPECT_EQ(clockOf(row.value(6)), "server");
        // The new order is listed and current.
        EXPECT_EQ(summary.dm.qry_DocOrder->value("ID"), id);
        EXPECT_EQ(listed().size(), 1);
        summary.hospital.db().exec("DELETE FROM HIS_DOCTORSORDER");
    }
}

struct SaveRuleCase {
    const char* name;
    QList<Step> steps;
    bool enabled;
};

TEST_F(DoctorsOrderTest, SaveNeedsTextPhysicianAndBothDatesAsFieldsAreLeft) {
    // Save is checked after the last field is left: it needs non-blank text, a requesting
    // physician, and both dates.
    const SaveRuleCase cases[] = {
        {"nothing written", {}, false},
        {"only blanks", {write("   "), choosePhysician()}, false},
        {"no requesting physician", {write("CBC")}, false},
        {"text and physician", {write("CBC"), choosePhysician()}, true},
        {"date ordered cleared",
         {write("CBC"), choosePhysician(), clear(&Tf_DoctorOrder::dtpOrdered)},
         false},
        {"validation date cleared",
         {write("CBC"), choosePhysician(), clear(&Tf_DoctorOrder::dtpValidated)},
         false},
    };
    open();
    session.userid = physician;
    for (const SaveRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at the opposite of the expected state, so a step that never ran cannot pass.
        bool enabled = !c.enabled;
        dialog.steps << [&](Tf_DoctorOrder& d) {
            // The dialog opens with the cursor in the order's text and Save disabled.
            EXPECT_EQ(QApplication::focusWidget(), d.mmoOrder);
            EXPECT_FALSE(d.btnSave->isEnabled());
            all(c.steps)(d);
            d.chkValidate->setFocus(); // leaves the field last worked on
            enabled = d.btnSave->isEnabled();
        };
        QTest::mouseClick(page.btnAdd, Qt::LeftButton);
        EXPECT_EQ(enabled, c.enabled);
    }
    // Save is never clicked, so every opening ends in the script's cancel and nothing is stored or
    // listed.
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(listed(), QStringList());
}

// Emptied by its keys, a date disables "&Save" before it is left, one Tab
// leaves it, and the order is not stored with the old date.
TEST_F(DoctorsOrderTest, AnEmptiedDateDisablesSaveAtOnce) {
    open();
    session.userid = physician;
    // Runs once for each date edit, chosen through a member pointer.
    for (DateEdit* Tf_DoctorOrder::*date :
         {&Tf_DoctorOrder::dtpOrdered, &Tf_DoctorOrder::dtpValidated}) {
        QStringList seen;
        dialog.steps << [&](Tf_DoctorOrder& d) {
            all({write("CBC"), choosePhysician()})(d);
            DateEdit* edit = d.*date;
            edit->setFocus(Qt::TabFocusReason);
            seen << QStringLiteral("before: %1").arg(d.btnSave->isEnabled());
            // Select all and Backspace empty the date from the keyboard.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            seen << QStringLiteral("emptied: %1").arg(d.btnSave->isEnabled());
            QTest::keyClick(edit, Qt::Key_Tab);
            // The "left" entry records that focus moved off the date, printed as 1 for true.
            seen << QStringLiteral("left: %1").arg(QApplication::focusWidget() != edit);
            // Alt+S is the mnemonic of "&Save". With Save disabled it must store nothing, which
            // the final check confirms.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        };
        QTest::mouseClick(page.btnAdd, Qt::LeftButton);
        EXPECT_EQ(seen, QStringList({"before: 1", "emptied: 0", "left: 1"}));
    }
    EXPECT_EQ(stored(), QStringList());
}

// An order pasted beyond its column is cut to it, with a note under the box.
TEST_F(DoctorsOrderTest, AnOrderPastedBeyondItsColumnIsCutAndNoted) {
    open();
    session.userid = physician;
    QStringList seen;
    dialog.steps << [&](Tf_DoctorOrder& d) {
        d.mmoOrder->setFocus();
        // 2005 characters are pasted into a column that holds 2000; the last five are dropped.
        QApplication::clipboard()->setText(QString(2005, QLatin1Char('X')));
        QTest::keyClick(d.mmoOrder, Qt::Key_V, Qt::ControlModifier);
        const auto* note = d.mmoOrder->findChild<FieldNote*>();
        seen << QString::number(d.mmoOrder->toPlainText().size())
             << (note ? note->shown() : QString());
    };
    QTest::mouseClick(page.btnAdd, Qt::LeftButton);
    EXPECT_EQ(seen,
              (QStringList{"2000", "This box holds 2000 characters; the rest was left out."}));
}

TEST_F(DoctorsOrderTest, ListShowsTheAdmissionsOrdersNotCancelled) {
    open();
    EXPECT_EQ(page.grid->model()->rowCount(), 0);
    EXPECT_EQ(page.grid->emptyText(), "No Data To Display");
    QStringList captions;
    for (int column = 0; column < page.grid->model()->columnCount(); ++column)
        captions
            << page.grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(captions,
              (QStringList{"DATE", "DOCTORS ORDER", "ORDERED BY", "CREATED BY", "VALIDATED"}));

    // A validated nurse's order requested by DR. REYES, a cancelled one and an unvalidated one.
    // Only the two not cancelled are listed, with the requesting physician under ORDERED BY and
    // the creator under CREATED BY.
    addOrder("CBC", nurse, {{"VALIDATE", "Y"}, {"ORDERREQUESTEDBY", drReyes}});
    addOrder("NPO", physician, {{"CANCELLED", "Y"}});
    addOrder("IVF D5LR 1L X 8 HOURS", physician);
    // The page is entered again so the list reads the orders inserted after it was opened.
    page.enter();
    EXPECT_EQ(
        listed(),
        (QStringList{"03/14/2024 | CBC | DR. REYES | NURSE JOY | tick",
                     "03/14/2024 | IVF D5LR 1L X 8 HOURS | DR. SANTOS | DR. SANTOS | cross"}));
}

TEST_F(DoctorsOrderTest, EditingRestampsWhoeverSavesIt) {
    open();
    // A validated phone order written by the nurse. Saving it as the physician moves "validated
    // by" and "updated by" to him, but the validation date stays 03/14/2024.
    addOrder("CBC", nurse, {{"VALIDATE", "Y"}, {"ORDERVALIDATEBY", nurse}, {"ORDERTYPE", "P"}});
    page.enter();
    session.userid = physician;
    // The page is shown so the grid has a laid-out row that mouse clicks can hit.
    page.show();
    dialog.steps << all({write(" STAT"), save()});
    const QRect row = page.grid->visualRect(page.grid->model()->index(0, 1));
    // The first click selects the row and the double click opens it for editing.
    QTest::mouseClick(page.grid->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(page.grid->viewport(), Qt::LeftButton, {}, row.center());

    EXPECT_EQ(page.f_DoctorOrder->windowTitle(), "Update Doctors Order");
    EXPECT_EQ(
        stored(),
        QStringList{"P | Y | validated by DR. SANTOS on 03/14/2024 | CBC STAT | created by NURSE "
                    "JOY | updated by DR. SANTOS"});
    EXPECT_EQ(clockOf(summary.hospital.scalar("SELECT UPDATEDATETIME FROM HIS_DOCTORSORDER")),
              "server");
    EXPECT_EQ(listed(), QStringList{"03/14/2024 | CBC STAT | DR. SANTOS | NURSE JOY | tick"});
}

TEST_F(DoctorsOrderTest, EditOnAnEmptyListDoesNothing) {
    open();
    // Any opening of the dialog would fail in the script. Nothing is stored and the dataset is not
    // left in edit mode.
    QTest::mouseClick(page.btnEdit, Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(summary.dm.qry_DocOrder->rowCount(), 0);
    EXPECT_FALSE(summary.dm.qry_DocOrder->isEditing());
}

TEST_F(DoctorsOrderTest, APostedSummaryOpensOrdersReadOnly) {
    // On a posted summary Add is disabled and Edit stays enabled only to view. In the dialog every
    // field but Cancel is disabled, typed text is ignored, and Ctrl+Return stores nothing.
    open(true);
    addOrder("CBC", physician);
    page.enter();
    session.userid = physician;
    EXPECT_FALSE(page.btnAdd->isEnabled());
    EXPECT_TRUE(page.btnEdit->isEnabled());
    QStringList states;
    dialog.steps << [&](Tf_DoctorOrder& d) {
        const QList<std::pair<const char*, QWidget*>> fields{{"REQUESTED BY", d.cboRequestedBy},
                                                             {"VALIDATE", d.chkValidate},
                                                             {"DATE ORDERED", d.dtpOrdered},
                                                             {"validated on", d.dtpValidated},
                                                             {"ORDER TYPE", d.cboOrderType},
                                                             {"Save", d.btnSave},
                                                             {"Cancel", d.btnCancel}};
        for (const auto& [name, field] : fields)
            states << QString(name) + (field->isEnabled() ? " on" : " off");
        QTest::keyClicks(d.mmoOrder, "X");
        states << "text: " + d.mmoOrder->toPlainText();
        QTest::keyClick(d.mmoOrder, Qt::Key_Return, Qt::ControlModifier);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    };
    QTest::mouseClick(page.btnEdit, Qt::LeftButton);
    EXPECT_EQ(states, (QStringList{"REQUESTED BY off", "VALIDATE off", "DATE ORDERED off",
                                   "validated on off", "ORDER TYPE off", "Save off", "Cancel on",
                                   "text: CBC"}));
    // The order type column is empty because addOrder sets none.
    EXPECT_EQ(
        stored(),
        QStringList{
            " | N | validated by - on 03/14/2024 | CBC | created by DR. SANTOS | updated by -"});
}

// The database refuses the first write: its text is shown, the dialog comes
// back with what was typed, and the user retries or gives up.
struct RefusedCase {
    const char* name;
    bool retry;
    QStringList stored;
    QStringList listed;
};

TEST_F(DoctorsOrderTest, ARefusedWriteKeepsTheOrderForRetryOrCancel) {
    const RefusedCase cases[] = {
        {"retried once the database takes it",
         true,
         {"D | N | validated by - on workstation | CBC | created by DR. SANTOS | updated by -"},
         {"03/15/2024 | CBC | DR. SANTOS | DR. SANTOS | cross"}},
        {"given up", false, {}, {}},
    };
    Database& db = summary.hospital.db();
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        session.userid = physician;
        // The trigger makes every insert fail with that text. The second step drops it before
        // retrying or cancelling, so the retried save goes through.
        db.exec("CREATE TRIGGER refuse_orders BEFORE INSERT ON HIS_DOCTORSORDER "
                "BEGIN SELECT RAISE(ABORT, 'orders are locked'); END");
        QString reopened;
        dialog.steps << all({write("cbc"), choosePhysician(), save()});
        // The dialog opens a second time after the refused save; this step records what it kept
        // and then retries or cancels.
        dialog.steps << [&](Tf_DoctorOrder& d) {
            reopened = d.mmoOrder->toPlainText() + " / " + d.cboRequestedBy->currentText() +
                       (d.btnSave->isEnabled() ? " / can save" : "");
            db.exec("DROP TRIGGER refuse_orders");
            QTest::mouseClick(c.retry ? d.btnSave : d.btnCancel, Qt::LeftButton);
        };
        QTest::mouseClick(page.btnAdd, Qt::LeftButton);

        // Exactly one message, an error that carries the database's own text.
        const QStringList boxes = summary.messages.take();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.first().startsWith("error: ")) << boxes.first().toStdString();
        EXPECT_TRUE(boxes.first().contains("orders are locked")) << boxes.first().toStdString();
        EXPECT_EQ(reopened, "CBC / DR. SANTOS / can save");
        EXPECT_EQ(stored(), c.stored);
        EXPECT_EQ(listed(), c.listed);
        // Whether retried or given up, the dataset is left with nothing pending.
        EXPECT_FALSE(summary.dm.qry_DocOrder->hasPendingChanges());
        db.exec("DELETE FROM HIS_DOCTORSORDER");
    }
}

TEST_F(DoctorsOrderTest, KeyboardSavesOnlyWhatSaveWouldAndEscapeCancels) {
    open();
    addOrder("CBC", physician);
    page.enter();
    session.userid = physician;
    QStringList seen;
    // Compares the text box's base colour with the application palette: the plain base reads
    // "native", the alternate base reads "skin".
    const auto look = [](const QPlainTextEdit* text) {
        const QPalette application = QApplication::palette(text);
        const QColor base = text->palette().color(QPalette::Base);
        return base == application.color(QPalette::Base)            ? "native"
               : base == application.color(QPalette::AlternateBase) ? "skin"
                                                                    : "?";
    };
    dialog.steps << [&](Tf_DoctorOrder& d) {
        seen << QString("written: ") + look(d.mmoOrder);
        // The order is emptied to two blanks. Ctrl+Return then leaves the dialog open with Save
        // disabled, and the box's base colour changes to the alternate base.
        QTest::keyClick(d.mmoOrder, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(d.mmoOrder, Qt::Key_Delete);
        QTest::keyClicks(d.mmoOrder, "  ");
        QTest::keyClick(d.mmoOrder, Qt::Key_Return, Qt::ControlModifier);
        seen << QString("after Ctrl+Enter: %1, save %2, %3")
                    .arg(d.isVisible() ? "open" : "closed", d.btnSave->isEnabled() ? "on" : "off",
                         look(d.mmoOrder));
        // Pasted, too, the order keeps to its column's width.
        d.mmoOrder->insertPlainText(QString(2100, QLatin1Char('a')));
        seen << QString("pasted: %1")
                    .arg(summary.dm.qry_DocOrder->value("DOCTORSORDER").toString().size());
        // Escape closes without saving, so the list still shows the original CBC.
        QTest::keyClick(d.mmoOrder, Qt::Key_Escape);
        seen << QString("after Escape: %1").arg(d.isVisible() ? "open" : "closed");
    };
    QTest::mouseClick(page.btnEdit, Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{"written: native", "after Ctrl+Enter: open, save off, skin",
                                 "pasted: 2000", "after Escape: closed"}));
    EXPECT_EQ(listed(), QStringList{"03/14/2024 | CBC | DR. SANTOS | DR. SANTOS | cross"});

    // Typed whole: a date and an order that refuses the special characters.
    dialog.steps << [&](Tf_DoctorOrder& d) {
        // The "&" is refused with a warning and left out, so the blanks around it remain: "CBC
        // CXR". The date is typed whole as 03/16/2024, and keypad Enter with Ctrl saves.
        QTest::keyClicks(d.mmoOrder, " & CXR");
        d.dtpOrdered->setFocus();
        d.dtpOrdered->selectAll();
        QTest::keyClicks(d.dtpOrdered, "03/16/2024");
        d.mmoOrder->setFocus();
        QTest::keyClick(d.mmoOrder, Qt::Key_Enter, Qt::ControlModifier);
    };
    QTest::mouseClick(page.btnEdit, Qt::LeftButton);
    EXPECT_EQ(summary.messages.take(),
              QStringList{"warning: System cannot allow these special characters! [&,<,\",']"});
    EXPECT_EQ(listed(), QStringList{"03/16/2024 | CBC  CXR | DR. SANTOS | DR. SANTOS | cross"});
}

TEST_F(DoctorsOrderTest, TheEditorShowsThePageAmongTheCf4Pages) {
    // The editor is assembled with empty remaining arguments. Selecting the CF4 document shows the
    // orders tab at its own index, next to the drugs and medicine tab.
    EditorAssembly assembly(summary.dm, summary.messages, session, clock, {}, {}, {});
    Tf_RFA& editor = assembly.f_RFA;
    editor.selectDocument(documents::CF4);
    auto* orders = qobject_cast<DoctorsOrderPage*>(editor.pages.at(Tf_RFA::DoctorsOrder));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(editor.cxPageControl1->widget(Tf_RFA::DoctorsOrder), orders);
    EXPECT_EQ(editor.cxPageControl1->tabText(Tf_RFA::DoctorsOrder), "Doctors Order");
    EXPECT_TRUE(editor.cxPageControl1->isTabVisible(Tf_RFA::DoctorsOrder));
    EXPECT_TRUE(editor.cxPageControl1->isTabVisible(Tf_RFA::DrugsAndMedicine));
}

} // namespace
