// The clinical-summary editor opened from the patient list: what the open
// sequence, the show handling, the save and the close handling leave in the
// window and in the database.
#include "app/EditorAssembly.h"
#include "app/MainWindow.h"
#include "app/PatientList.h"
#include "data/ColumnValues.h"
#include "data/DataModule.h"
#include "editor/RFA.h"
#include "editor/ReasonPage.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::ScriptedMessages;
using kiv::test::TestHospital;

namespace {

// Inside the March 2024 range that the constructor gives the patient list, so every admitted row
// appears in it; discharged cases add three days to it.
const QDateTime admittedAt(QDate(2024, 3, 10), QTime(8, 0));
// The drug page's save raises this when there are no drug rows, and it comes before the summary
// save's own message.
const QString noMedicineRecord = "warning: No medicine record to save!";

class EditorWindow : public testing::Test {
protected:
    // The window and the assembly share the data module, the message recorder and the clock; the
    // lambda supplies the workstation address that the opening stores as RECORDHOLDERIP.
    EditorWindow()
        : window(dm, messages, clock)
        , assembly(dm, messages, window.session, clock, [] { return QStringLiteral("10.0.0.7"); },
                   {}, {}) {
        hospital.addCompany();
        // Each fixture opens the test hospital's SQLite file under a fresh connection name, so no
        // two fixtures share a connection.
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
        dm.tb_TempID->open();
        dm.tb_TempID->append();
        dm.tb_TempID->setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
        dm.tb_TempID->post();
        // User 7 with PFID 3 matches the USERADMIN row inserted below; the opening stamps
        // CREATEDBY and RECORDHOLDERID with this 7.
        window.session = {7, QStringLiteral("DR. SEVEN"), 3};
        // With this right the post check box and the print button show; the rights test turns it
        // off and gets both hidden.
        window.session.postCF4 = true;
        window.setEditor(&editor);
        // The list covers all of March and shows admitted patients; tests with a discharge time
        // switch it to rbDischarged before opening.
        window.patientList->setDefaults({QDate(2024, 3, 1).startOfDay(), QDate(2024, 3, 31).endOfDay()});
        window.patientList->rbAdmitted->setChecked(true);
        hospital.insert("USERADMIN", {{"ID", 7}, {"NAME", "DR. SEVEN"}, {"PFID", 3}, {"CANCELLED", "N"}});
    }

    ~EditorWindow() override { editor.hide(); }

    // Inserts an emergency admission for JUAN PAZ; more adds or replaces columns, such as a
    // discharge time, and the new row's ID is returned.
    qint64 admit(const QString& lastName, const QVariantMap& more = {})
    {
        QVariantMap row{{"LASTNAME", lastName}, {"FIRSTNAME", "JUAN"}, {"MIDDLENAME", "PAZ"},
                        {"ADMISSIONTYPE", "ER"}, {"CANCELLED", "N"}, {"DATETIMEADMITTED", admittedAt}};
        row.insert(more);
        return hospital.insert("HIS_HOSPITALRECORD", row);
    }

    // The list searched, the admission made current and opened as by a double click.
    void open(qint64 admission)
    {
        // The empty search reloads the list so a row inserted after the fixture was built can be
        // located, then the open runs the same action a double click does.
        window.search(QString());
        ASSERT_TRUE(dm.brw_IpdList->locate("ID", admission));
        window.ViewPatExecute();
    }

    // Reads one column of the admission's CF4 row; ORDER BY ID makes it the first such row, and
    // the count checks elsewhere make sure there is only one.
    QVariant summary(qint64 admission, const char* column)
    {
        return hospital.scalar(QStringLiteral("SELECT %1 FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ? "
                                              "ORDER BY ID").arg(QLatin1String(column)),
                               {double(admission)});
    }

    TestHospital hospital;
    Tdm_1 dm;
    ScriptedMessages messages;
    // Five days after admittedAt; the editor's own timestamps come from this clock.
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    Tf_Main window;
    EditorAssembly assembly;
    // The tests drive the editor that the assembly built, not one of their own.
    Tf_RFA& editor = assembly.f_RFA;
};

TEST_F(EditorWindow, OpeningANewAdmissionStoresItsSummaryWithTheMark)
{
    const qint64 admission = admit("CRUZ");
    // The spy counts admissionOpened, which must fire exactly once and carry the opened admission.
    QSignalSpy opened(&editor, &Tf_RFA::admissionOpened);
    open(admission);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first().value<AdmissionId>(), AdmissionId(admission));
    EXPECT_EQ(editor.admission(), AdmissionId(admission));
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), "Patient's Clinical Summary");
    // The caption reads "(admission type) ID-LAST, FIRST MIDDLE", so for ID 1 it is "(ER) 1-CRUZ,
    // JUAN PAZ".
    EXPECT_EQ(editor.lblPatient->text(), QStringLiteral("(ER) %1-CRUZ, JUAN PAZ").arg(admission));
    EXPECT_FALSE(editor.lblDischarged->isVisibleTo(&editor)) << "not discharged";
    EXPECT_FALSE(editor.lblDischargedCaption->isVisibleTo(&editor));
    EXPECT_EQ(summary(admission, "OBAPPLICABLE").toString(), "Y");
    EXPECT_EQ(summary(admission, "CREATEDBY").toInt(), 7);
    EXPECT_EQ(summary(admission, "RECORDHOLDERID").toInt(), 7);
    EXPECT_EQ(summary(admission, "RECORDHOLDERIP").toString(), "10.0.0.7");
    EXPECT_EQ(window.patientList->lastOpened(), AdmissionId(admission));
    // The list's refresh timer is not running while the editor is open.
    EXPECT_FALSE(window.patientList->tmr_Refresh->isActive());
    EXPECT_EQ(editor.cxPageControl1->currentIndex(), Tf_RFA::ReasonForAdmission);
    EXPECT_EQ(editor.focusWidget(), editor.reasonPage->firstField()) << "ready to type";
    // Collects the captions of the visible tabs in page order; with these rights six of the
    // PageCount pages show.
    QStringList tabs;
    for (int page = 0; page < Tf_RFA::PageCount; ++page)
        if (editor.cxPageControl1->isTabVisible(page))
            tabs << editor.cxPageControl1->tabText(page);
    EXPECT_EQ(tabs, (QStringList{"Reason for Admission", "Pertinent Signs and Symptoms / ROS",
                                 "Physical Examination A", "Physical Examination B",
                                 "Doctors Order", "Drugs and Medicine"}));
    EXPECT_TRUE(editor.chkPost->isVisibleTo(&editor));
    EXPECT_TRUE(editor.btnPrint->isVisibleTo(&editor));
}

// Typed, saved with "&Save", closed, opened again: all there; what was typed
// after the save is dropped by the close, and the mark goes.
TEST_F(EditorWindow, SaveCloseAndReopen)
{
    // A discharged admission makes the discharged label show, which the new-admission test expects
    // hidden.
    const qint64 admission = admit("CRUZ", {{"DATETIMEDISCHARGED", admittedAt.addDays(3)}});
    window.patientList->rbDischarged->setChecked(true);
    open(admission);
    EXPECT_TRUE(editor.lblDischarged->isVisibleTo(&editor));
    editor.reasonPage->mmoChiefComplaint->setFocus();
    QTest::keyClicks(editor.reasonPage->mmoChiefComplaint, "FEVER");
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, "THREE DAYS");
    // Save runs the drug page's save before the summary's, so its warning comes first and "Updated
    // successfully" second.
    editor.btnSave->click();
    // The drug page's save speaks first: nothing generated.
    EXPECT_EQ(messages.take(),
              (QStringList{noMedicineRecord, "information: Updated successfully"}));
    // The chief complaint is stored on the admission row and the present illness on the CF4 row,
    // so one save writes both tables.
    EXPECT_EQ(hospital.scalar("SELECT CHIEFCOMPLAINT FROM HIS_HOSPITALRECORD").toString(), "FEVER");
    EXPECT_EQ(summary(admission, "HISTORYOFPRESENTILLNESS").toString(), "THREE DAYS");

    // Typed after the save and never saved; the reopened editor shows only "THREE DAYS", so Close
    // does not write the summary text.
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, " NOT SAVED");
    editor.btnClose->click();
    EXPECT_FALSE(editor.isVisible());
    // Closing clears all four record-holder columns, releasing the summary for other workstations.
    for (const char* column : {"RECORDHOLDERID", "RECORDHOLDERNAME", "RECORDHOLDERIP", "RECORDHOLDERTIME"})
        EXPECT_TRUE(summary(admission, column).isNull()) << column;

    open(admission);
    EXPECT_EQ(editor.reasonPage->mmoChiefComplaint->toPlainText(), "FEVER");
    EXPECT_EQ(editor.reasonPage->mmoPresentIllness->toPlainText(), "THREE DAYS");
    // The second opening reuses the existing CF4 row instead of inserting another.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4").toInt(), 1);
}

TEST_F(EditorWindow, ARefusedSaveShowsTheErrorOnlyAndKeepsTheText)
{
    const qint64 admission = admit("CRUZ");
    open(admission);
    // The SQLite trigger aborts every update of the admission row, so the save fails inside the
    // database.
    hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_HOSPITALRECORD "
                       "BEGIN SELECT RAISE(ABORT, 'admission row locked'); END");
    QTest::keyClicks(editor.reasonPage->mmoChiefComplaint, "COUGH");
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, "TWO DAYS");
    editor.btnSave->click();
    const QStringList boxes = messages.take();
    // Exactly two messages: the drug warning and the error, with no success message after it.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes.first(), noMedicineRecord);
    EXPECT_TRUE(boxes.last().startsWith("error: ") && boxes.last().contains("admission row locked"))
        << boxes.last().toStdString();
    EXPECT_EQ(editor.reasonPage->mmoPresentIllness->toPlainText(), "TWO DAYS");
    // The CF4 column stays null as well, so the failed admission update leaves the summary
    // unwritten too.
    EXPECT_TRUE(summary(admission, "HISTORYOFPRESENTILLNESS").isNull());
    EXPECT_TRUE(hospital.scalar("SELECT CHIEFCOMPLAINT FROM HIS_HOSPITALRECORD").isNull());

    // With the trigger gone the same click saves what is still in the editor, which proves the
    // refused save kept the text.
    hospital.db().exec("DROP TRIGGER refuse");
    editor.btnSave->click();
    EXPECT_EQ(messages.take(),
              (QStringList{noMedicineRecord, "information: Updated successfully"}));
    EXPECT_EQ(summary(admission, "HISTORYOFPRESENTILLNESS").toString(), "TWO DAYS");
}

// A refused save stamps nothing: the responsible physician stored afterwards
// carries no time or name of the save that never happened.
TEST_F(EditorWindow, AChoiceAfterARefusedSaveStoresNoneOfThatSavesStamps)
{
    const qint64 admission = admit("CRUZ");
    hospital.insert("USERADMIN", {{"ID", 8}, {"NAME", "DR. EIGHT"}, {"PFID", 4}, {"CANCELLED", "N"}});
    open(admission);
    hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_HOSPITALRECORD "
                       "BEGIN SELECT RAISE(ABORT, 'admission row locked'); END");
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, "TWO DAYS");
    editor.btnSave->click();
    ASSERT_TRUE(messages.take().last().contains("admission row locked"));
    hospital.db().exec("DROP TRIGGER refuse");
    // A known mark time written straight into the row, so the check below can tell it from
    // anything the refused save might have stamped.
    hospital.db().exec("UPDATE HIS_PHICCF4 SET RECORDHOLDERTIME = '2024-03-15 09:00:00.000'");

    // The stub stands in for the login, so no dialog runs; the override still enables the combo,
    // as the override test shows.
    editor.runOverrideLogin = [] {};
    editor.btnOverride->click();
    const int eight = editor.cboKIV->findText("DR. EIGHT");
    editor.cboKIV->setCurrentIndex(eight);
    // QComboBox emits activated only on user interaction, not on setCurrentIndex, so the test
    // emits it itself to act as the user's choice.
    emit editor.cboKIV->activated(eight);
    EXPECT_EQ(messages.take(), QStringList());
    EXPECT_EQ(summary(admission, "KIVNAME").toString(), "DR. EIGHT");
    EXPECT_EQ(summary(admission, "HISTORYOFPRESENTILLNESS").toString(), "TWO DAYS")
        << "what was typed goes with the choice";
    // Choosing a physician stores the typed text and the choice but neither the updater nor the
    // update time of the refused save.
    EXPECT_TRUE(summary(admission, "UPDATEDBY").isNull());
    EXPECT_TRUE(summary(admission, "UPDATEDDATETIME").isNull());
    // Only the first 16 characters, "YYYY-MM-DD HH:MM", are compared, so how the seconds are
    // written does not matter.
    EXPECT_EQ(summary(admission, "RECORDHOLDERTIME").toString().left(16), "2024-03-15 09:00")
        << "the opening's mark as stored, not the refused save's";
    EXPECT_EQ(editor.reasonPage->mmoPresentIllness->toPlainText(), "TWO DAYS");
}

TEST_F(EditorWindow, TheEditorKeepsItsAdmissionWhileTheListMoves)
{
    const qint64 first = admit("CRUZ");
    const qint64 second = admit("SANTOS");
    open(first);
    // Moves the list's current row to the second admission without opening it, like a single
    // click.
    ASSERT_TRUE(dm.brw_IpdList->locate("ID", second)) << "a row clicked, not opened";
    // Save still writes the first admission, which the editor holds in tb_OpenAdmission, whatever
    // row the list points at.
    editor.btnSave->click();
    messages.take();
    EXPECT_EQ(editor.lblPatient->text(), QStringLiteral("(ER) %1-CRUZ, JUAN PAZ").arg(first));
    EXPECT_EQ(dm.tb_OpenAdmission->value("ID").toLongLong(), first);
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4").toInt(), 1);
    EXPECT_EQ(summary(first, "RECORDHOLDERID").toInt(), 7);

    // Opening the second while the first is shown closes the first properly.
    window.ViewPatExecute();
    EXPECT_EQ(editor.lblPatient->text(), QStringLiteral("(ER) %1-SANTOS, JUAN PAZ").arg(second));
    EXPECT_TRUE(summary(first, "RECORDHOLDERID").isNull()) << "the first one's mark is gone";
    EXPECT_EQ(summary(second, "RECORDHOLDERID").toInt(), 7);
    EXPECT_EQ(window.patientList->lastOpened(), AdmissionId(second));
    // The CF4 query now sits on the second admission's row.
    EXPECT_EQ(dm.qry_RFA->value("HOSPITALRECORDID").toLongLong(), second);
}

TEST_F(EditorWindow, ASummaryHeldElsewhereAsksFirst)
{
    const qint64 admission = admit("CRUZ");
    // A CF4 row already marked by user 9 from another workstation ten minutes ago, taken from the
    // real clock rather than the fixture's.
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(admission)}, {"RECORDHOLDERID", 9},
                                    {"RECORDHOLDERNAME", "NURSE NINE"}, {"RECORDHOLDERIP", "10.0.0.9"},
                                    {"RECORDHOLDERTIME", QDateTime::currentDateTime().addSecs(-600)}});
    // The next confirmation is answered no, so the opening is refused.
    messages.answerNext(false);
    open(admission);
    const QStringList asked = messages.take();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().startsWith("confirm: This clinical summary is open on another workstation."));
    EXPECT_TRUE(asked.first().contains("User: NURSE NINE\nWorkstation: 10.0.0.9\nSince: "));
    EXPECT_FALSE(editor.isVisible());
    // After a no, the list's last opened admission stays empty and the other user's mark stays in
    // place.
    EXPECT_EQ(window.patientList->lastOpened(), AdmissionId()) << "the list as it was";
    EXPECT_EQ(summary(admission, "RECORDHOLDERID").toInt(), 9);

    // Answering yes takes the summary over: the mark becomes user 7.
    messages.answerNext(true);
    open(admission);
    messages.take();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(summary(admission, "RECORDHOLDERID").toInt(), 7);
}

// Only the CF4 pages require anything: any other page, built or not, is complete.
TEST_F(EditorWindow, PagesWithoutRequiredFieldsAreComplete)
{
    open(admit("CRUZ"));
    messages.take();
    // Pages 6, 13 and 14 and the value -1 all report complete and raise no message.
    for (int page : {6, 13, 14, -1})
        EXPECT_TRUE(editor.manageui(page)) << page;
    EXPECT_EQ(messages.take(), QStringList{});
}

TEST_F(EditorWindow, RightsDecideWhatTheHeaderAndPagesShow)
{
    const qint64 admission = admit("CRUZ");
    // Without the post right the post and print controls hide; with pharmacyLoc only the CF4
    // button and the Rx access tab are visible.
    window.session.postCF4 = false;
    window.session.pharmacyLoc = true;
    open(admission);
    EXPECT_FALSE(editor.chkPost->isVisibleTo(&editor));
    EXPECT_FALSE(editor.btnPrint->isVisibleTo(&editor));
    QStringList buttons;
    for (QPushButton* button : editor.documentButtons)
        if (button->isVisibleTo(&editor))
            buttons << button->text();
    EXPECT_EQ(buttons, QStringList{"CF4"});
    QStringList tabs;
    for (int page = 0; page < Tf_RFA::PageCount; ++page)
        if (editor.cxPageControl1->isTabVisible(page))
            tabs << editor.cxPageControl1->tabText(page);
    EXPECT_EQ(tabs, QStringList{"Drugs and Medicine (Rx Access)"});
}

TEST_F(EditorWindow, OverrideWithoutALoginKeepsEverythingAndOpensTheLookup)
{
    const qint64 admission = admit("CRUZ");
    hospital.insert("USERADMIN", {{"ID", 8}, {"NAME", "DR. EIGHT"}, {"PFID", 4}, {"CANCELLED", "N"}});
    open(admission);
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, "TYPED");
    // The physician combo stays disabled until the override button is pressed.
    EXPECT_FALSE(editor.cboKIV->isEnabled());
    int logins = 0;
    // The stub only counts calls, as if the login dialog were closed without logging in; the
    // session user stays 7.
    editor.runOverrideLogin = [&logins] { ++logins; }; // closed without logging in
    editor.btnOverride->click();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(editor.cboKIV->isEnabled());
    EXPECT_EQ(editor.reasonPage->mmoPresentIllness->toPlainText(), "TYPED");
    EXPECT_EQ(window.session.userid, 7);

    const int eight = editor.cboKIV->findText("DR. EIGHT");
    ASSERT_GE(eight, 0);
    editor.cboKIV->setCurrentIndex(eight);
    emit editor.cboKIV->activated(eight);
    // The choice is written to the CF4 row at once, with no Save.
    EXPECT_EQ(summary(admission, "KIVID").toInt(), 8) << "stored at once";
    EXPECT_EQ(summary(admission, "KIVNAME").toString(), "DR. EIGHT");
}

// The drug record rides with the editor: loaded on opening, saved with its
// messages by "&Save" and silently on closing.
TEST_F(EditorWindow, TheDrugRecordIsLoadedOnOpeningAndSavedBySaveAndOnClosing) {
    const qint64 admission = admit("CRUZ", {{"DATETIMEDISCHARGED", admittedAt.addDays(3)}});
    hospital.insert("HIS_PHICDRUGS", {{"HOSPID", double(admission)},
                                      {"GENERIC", "SAVED"},
                                      {"DRUGCODE", "S1"},
                                      {"QTY", 1},
                                      {"CANCELLED", "N"}});
    window.patientList->rbDischarged->setChecked(true);
    open(admission);
    // The stored drug row is loaded into tb_Drugs when the editor opens.
    EXPECT_EQ(dm.tb_Drugs->rowCount(), 1);
    // Posts a drug row whose description and code are both name, with quantity 2.
    const auto addRow = [this](const char* name) {
        dm.tb_Drugs->append();
        dm.tb_Drugs->setValue("GENERICDESCRIPTION", name);
        dm.tb_Drugs->setValue("DRUGCODE", name);
        dm.tb_Drugs->setValue("QTY", 2);
        dm.tb_Drugs->setValue("NOGENERIC", "N");
        dm.tb_Drugs->post();
    };
    // The uncancelled drug rows' GENERIC values joined by commas in ID order; rows posted with
    // GENERICDESCRIPTION must show up here under GENERIC.
    const auto stored = [this] {
        return hospital.scalar("SELECT GROUP_CONCAT(GENERIC, ',') FROM (SELECT GENERIC FROM HIS_PHICDRUGS "
                               "WHERE CANCELLED = 'N' ORDER BY ID)")
            .toString();
    };

    addRow("SAVED BY SAVE");
    editor.btnSave->click();
    // With drug rows to store, the drug save reports completion instead of the no-record warning.
    EXPECT_EQ(messages.take(), (QStringList{"information: Updating medicine record complete.",
                                            "information: Updated successfully"}));
    EXPECT_EQ(stored(), "SAVED,SAVED BY SAVE");

    addRow("SAVED ON CLOSING");
    // Close stores the row added after the last save.
    editor.btnClose->click();
    EXPECT_EQ(stored(), "SAVED,SAVED BY SAVE,SAVED ON CLOSING");
    EXPECT_TRUE(dm.promptSaveDrugs);
}

} // namespace
