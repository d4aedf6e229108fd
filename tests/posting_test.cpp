// Posting the clinical summary from the editor, and the save when a page is
// left: what is shown, what is stored in both rows, what stays editable.
#include "app/EditorAssembly.h"
#include "app/MainWindow.h"
#include "app/PatientList.h"
#include "data/Cf4Items.h"
#include "data/DataModule.h"
#include "editor/DoctorsOrderPage.h"
#include "editor/DrugsPage.h"
#include "editor/RFA.h"
#include "editor/ReasonPage.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::ScriptedMessages;
using kiv::test::TestHospital;

namespace {

// The discharge added in openAdmission falls three days later, on 13 March. That is before the
// fixed clock's 15 March and inside the list's March range, so the row shows under the Discharged
// filter.
const QDateTime admittedAt(QDate(2024, 3, 10), QTime(8, 0));

// Each expected box is written as ScriptedMessages records it: kind, an optional bracketed page
// title, a colon, then the text. The tests compare whole lists of these strings, so wording
// changes in the editor must be copied here.
const QString notDischarged =
    "warning: Patient is not yet discharged! Cannot post CF4 at the moment.";
const QString incomplete =
    "warning: Pls. fill in all required fields! Cannot post CF4 at the moment.";
const QString noMedicine = "warning [DRUGS AND MEDICINES]: No medicine has been generated!";
// This is the only question box in these tests; messages.answerNext sets its answer before the
// click that raises it.
const QString confirmation =
    "confirm: Note: No changes can be made after posting. Do you want to continue?";
const QString posted = "information: Patient Clinical Summary has been posted successfully!";

// A summary every CF4 page accepts; its drug record is empty, with "Well-baby".
QVariantMap completeSummary() {
    // SYSTOLIC and DIALOTIC give the blood pressure, beside heart rate, respiration and
    // temperature. Removing any required vital, as the incomplete-page test does with VITALHR,
    // makes the physical examination (A) page refuse posting.
    QVariantMap values{{"HISTORYOFPRESENTILLNESS", "3 DAYS FEVER"},
                       {"PMH_ASTHMA", "Y"},
                       {"OBAPPLICABLE", "Y"},
                       {"CHESTPAIN", "Y"},
                       {"SYSTOLIC", "120"},
                       {"DIALOTIC", "80"},
                       {"VITALHR", "72"},
                       {"VITALRR", "18"},
                       {"VITALTEMP", "36.5"},
                       {"WB", "Y"}};
    // Every examination system's normal column is marked "Y", so each system counts as answered.
    for (int system = 0; system < examSystemCount; ++system)
        values.insert(examSystem(system).normal.column, "Y");
    return values;
}

class Posting : public testing::Test {
protected:
    Posting()
        : window(dm, messages, clock)
        , assembly(dm, messages, window.session, clock, [] { return QStringLiteral("10.0.0.7"); },
                   {}, {}) {
        hospital.addCompany();
        // A fresh UUID names the connection, so each fixture opens its own connection to the
        // hospital file.
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
        dm.tb_TempID->open();
        // A single tb_TempID row typed "D" is stored before any admission is opened.
        dm.tb_TempID->append();
        dm.tb_TempID->setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
        dm.tb_TempID->post();
        // User 7 matches the USERADMIN row inserted below and the "Y/7" that postingOf expects
        // after a post.
        window.session = {7, QStringLiteral("DR. SEVEN"), 3};
        // Without this flag the tests would not find chkPost enabled; the first test asserts that
        // before clicking.
        window.session.postCF4 = true;
        window.setEditor(&editor);
        // The 1–31 March range includes the 10 March admission.
        window.patientList->setDefaults(
            {QDate(2024, 3, 1).startOfDay(), QDate(2024, 3, 31).endOfDay()});
        // The list shows discharged admissions by default; openAdmission switches to Admitted for
        // a patient still in hospital, so search still finds the row.
        window.patientList->rbDischarged->setChecked(true);
        hospital.insert("USERADMIN",
                        {{"ID", 7}, {"NAME", "DR. SEVEN"}, {"PFID", 3}, {"CANCELLED", "N"}});
    }

    // The editor is hidden before the members go, so no page is still shown when the fixture is
    // destroyed.
    ~Posting() override { editor.hide(); }

    // A discharged admission with a validated order and a stored summary
    // holding `summary`, opened from the list.
    qint64 openAdmission(const QVariantMap& summary, bool discharged = true) {
        // Each call inserts a new admission, summary and order, so the lock test can call it once
        // per loop pass.
        QVariantMap row{{"LASTNAME", "CRUZ"},       {"FIRSTNAME", "JUAN"},
                        {"MIDDLENAME", "PAZ"},      {"ADMISSIONTYPE", "ER"},
                        {"CANCELLED", "N"},         {"DATETIMEADMITTED", admittedAt},
                        {"CHIEFCOMPLAINT", "FEVER"}};
        if (discharged)
            row.insert("DATETIMEDISCHARGED", admittedAt.addDays(3));
        else
            window.patientList->rbAdmitted->setChecked(true);
        const qint64 admission = hospital.insert("HIS_HOSPITALRECORD", row);
        QVariantMap values = summary;
        // The key is stored as a double; postingOf queries with the same double so the row is
        // found.
        values.insert("HOSPITALRECORDID", double(admission));
        hospital.insert("HIS_PHICCF4", values);
        // A validated, uncancelled order lets the orders' check, the first step of posting, pass.
        hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", admission},
                                             {"DOCTORSORDER", "CBC"},
                                             {"VALIDATE", "Y"},
                                             {"CANCELLED", "N"}});
        // An empty search reloads the list so the new row can be located and opened. Opening must
        // raise no box.
        window.search(QString());
        EXPECT_TRUE(dm.brw_IpdList->locate("ID", admission));
        window.ViewPatExecute();
        EXPECT_EQ(messages.take(), QStringList{});
        return admission;
    }

    // The posting columns of the summary and of the admission row.
    QString postingOf(qint64 admission) {
        // IFNULL shows a missing value as "-". An unposted admission reads "-/- | -/0": the
        // summary row has both columns null, while the admission row's CF4POSTEDBY reads 0. A
        // posted one reads "Y/7 | Y/7".
        return hospital
                   .scalar("SELECT IFNULL(CF4POSTED, '-') || '/' || IFNULL(CF4POSTEDBY, '-') "
                           "FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?",
                           {double(admission)})
                   .toString() +
               " | " +
               hospital
                   .scalar("SELECT IFNULL(CF4POSTED, '-') || '/' || IFNULL(CF4POSTEDBY, '-') "
                           "FROM HIS_HOSPITALRECORD WHERE ID = ?",
                           {admission})
                   .toString();
    }

    // The box must be unticked yet still clickable, the in-memory summary must not be marked
    // posted, and the reason page must still take typing.
    void expectUnpostedBox() {
        EXPECT_FALSE(editor.chkPost->isChecked());
        EXPECT_TRUE(editor.chkPost->isEnabled());
        EXPECT_NE(dm.qry_RFA->text("CF4POSTED"), "Y") << "nothing posted in memory";
        EXPECT_TRUE(editor.reasonPage->mmoPresentIllness->isEnabled()) << "still typed into";
    }

    TestHospital hospital;
    Tdm_1 dm;
    ScriptedMessages messages;
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    Tf_Main window;
    EditorAssembly assembly;
    Tf_RFA& editor = assembly.f_RFA;
    // The page at the DoctorsOrder index is cast without a check, so it must be a
    // DoctorsOrderPage.
    DoctorsOrderPage* orders =
        static_cast<DoctorsOrderPage*>(editor.pages.at(Tf_RFA::DoctorsOrder));
    DrugsPage* drugs = editor.drugsPage;
};

TEST_F(Posting, RefusedBeforeAnyCheckWhenNotDischarged) {
    // The summary is empty, yet only the discharge warning appears. This shows the discharge check
    // runs before any page check.
    const qint64 admission = openAdmission({}, false);
    ASSERT_TRUE(editor.chkPost->isEnabled());
    editor.chkPost->click();
    EXPECT_EQ(messages.take(), QStringList{notDischarged});
    expectUnpostedBox();
    EXPECT_EQ(postingOf(admission), "-/- | -/0");
}

TEST_F(Posting, StopsAtTheFirstIncompletePage) {
    QVariantMap values = completeSummary();
    // Only the first failing page reports: the heart-rate warning, then the general incomplete
    // warning.
    values.remove("VITALHR");
    values.remove("ABDEN"); // page 3 is incomplete too, but never checked
    const qint64 admission = openAdmission(values);
    editor.chkPost->click();
    EXPECT_EQ(messages.take(),
              (QStringList{"warning [PHYSICAL EXAMINATION (A)]: Vital Signs have no data for the "
                           "ff. required fields: \r\n\r\n*HEART RATE\r\n",
                           incomplete}));
    expectUnpostedBox();
    EXPECT_EQ(postingOf(admission), "-/- | -/0");
}

TEST_F(Posting, DeclinedConfirmationPostsNothing) {
    const qint64 admission = openAdmission(completeSummary());
    // The well-baby summary has no drugs, so the medicine warning shows before the question.
    // Answering no stores nothing.
    messages.answerNext(false);
    editor.chkPost->click();
    EXPECT_EQ(messages.take(), (QStringList{noMedicine, confirmation}));
    expectUnpostedBox();
    EXPECT_EQ(postingOf(admission), "-/- | -/0");
    EXPECT_TRUE(editor.reasonPage->mmoPresentIllness->isEnabled());
}

TEST_F(Posting, PostsBothRowsAndLocksTheEditor) {
    const qint64 admission = openAdmission(completeSummary());
    // Leaving a complete page 0 raises no box.
    editor.cxPageControl1->setCurrentIndex(Tf_RFA::SignsAndSymptoms);
    EXPECT_EQ(messages.take(), QStringList{}) << "page 0 is complete";
    messages.answerNext(true);
    editor.chkPost->click();
    EXPECT_EQ(messages.take(), (QStringList{noMedicine, confirmation, posted}));
    // Both the summary and the admission row carry Y and user 7, and the admission row also gets a
    // posting time.
    EXPECT_EQ(postingOf(admission), "Y/7 | Y/7");
    EXPECT_EQ(
        hospital.scalar("SELECT CF4POSTEDDATETIME IS NOT NULL FROM HIS_HOSPITALRECORD").toInt(), 1);
    EXPECT_TRUE(editor.chkPost->isChecked());
    EXPECT_FALSE(editor.chkPost->isEnabled());
    // After posting, the editor returns to the Reason for Admission page and locks the pages' edit
    // buttons.
    EXPECT_EQ(editor.cxPageControl1->currentIndex(), Tf_RFA::ReasonForAdmission);
    EXPECT_FALSE(editor.reasonPage->mmoPresentIllness->isEnabled());
    EXPECT_FALSE(orders->btnAdd->isEnabled());
    EXPECT_FALSE(drugs->btnSave->isEnabled());
    EXPECT_FALSE(drugs->btnGenerate->isEnabled());

    // A save still reports success, but a later page change neither saves nor checks a posted
    // summary.
    editor.btnSave->click();
    EXPECT_EQ(messages.take(), QStringList{"information: Saved successfully"});
    editor.cxPageControl1->setCurrentIndex(Tf_RFA::SignsAndSymptoms);
    EXPECT_EQ(messages.take(), QStringList{}) << "a posted summary is neither saved nor checked";
}

TEST_F(Posting, ThePharmacyLandsOnTheDrugPage) {
    // With pharmacyLoc set, the editor ends on the drugs page after posting instead of the reason
    // page.
    window.session.pharmacyLoc = true;
    const qint64 admission = openAdmission(completeSummary());
    messages.answerNext(true);
    editor.chkPost->click();
    EXPECT_EQ(messages.take(), (QStringList{noMedicine, confirmation, posted}));
    EXPECT_EQ(postingOf(admission), "Y/7 | Y/7");
    EXPECT_EQ(editor.cxPageControl1->currentIndex(), Tf_RFA::DrugsAndMedicine);
    EXPECT_FALSE(drugs->btnSave->isEnabled());
}

TEST_F(Posting, AFailedCopyLeavesBothRowsAndTheEditorUnposted) {
    const qint64 admission = openAdmission(completeSummary());
    // The trigger aborts only the admission row's update to posted. The summary row stays unposted
    // as well, so neither row is left posted alone.
    hospital.db().exec(
        "CREATE TRIGGER refuse BEFORE UPDATE ON HIS_HOSPITALRECORD WHEN NEW.CF4POSTED = 'Y' "
        "BEGIN SELECT RAISE(ABORT, 'admission row locked'); END");
    messages.answerNext(true);
    editor.chkPost->click();
    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes.mid(0, 2), (QStringList{noMedicine, confirmation}));
    EXPECT_TRUE(boxes[2].startsWith("error: ") && boxes[2].contains("admission row locked"))
        << boxes[2].toStdString();
    expectUnpostedBox();
    EXPECT_EQ(postingOf(admission), "-/- | -/0");

    // Once the trigger is gone, a plain save stores the summary but no posting.
    hospital.db().exec("DROP TRIGGER refuse");
    editor.btnSave->click();
    EXPECT_EQ(messages.take(), (QStringList{"warning: No medicine record to save!",
                                            "information: Updated successfully"}));
    EXPECT_EQ(postingOf(admission), "-/- | -/0") << "a later save stores no posting";
}

TEST_F(Posting, AFailedDrugSaveStopsPosting) {
    const qint64 admission = openAdmission(completeSummary());
    // One drug row is kept in memory, so the medicine warning no longer shows. Posting first saves
    // drugs into HIS_PHICDRUGS, which the trigger refuses.
    dm.tb_Drugs->append();
    dm.tb_Drugs->setValue("GENERICDESCRIPTION", "PARACETAMOL");
    dm.tb_Drugs->setValue("DRUGCODE", "P1");
    dm.tb_Drugs->setValue("QTY", 2);
    dm.tb_Drugs->setValue("NOGENERIC", "N");
    dm.tb_Drugs->post();
    hospital.db().exec("CREATE TRIGGER refuse BEFORE INSERT ON HIS_PHICDRUGS "
                       "BEGIN SELECT RAISE(ABORT, 'drugs locked'); END");
    editor.chkPost->click();
    const QStringList boxes = messages.take();
    // The save error is the only box: no question is asked after a failed drug save.
    ASSERT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(boxes[0].startsWith("error: ") && boxes[0].contains("drugs locked"))
        << boxes[0].toStdString();
    expectUnpostedBox();
    EXPECT_EQ(postingOf(admission), "-/- | -/0");
}

TEST_F(Posting, LeavingAPageSavesItAndShowsItsWarnings) {
    // Only OBAPPLICABLE is stored, so the reason page lacks past medical history when it is left.
    const qint64 admission = openAdmission({{"OBAPPLICABLE", "Y"}});
    // Focus is set first so the typed keys reach the memo.
    editor.reasonPage->mmoPresentIllness->setFocus();
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, "TWO DAYS");
    editor.cxPageControl1->setCurrentIndex(Tf_RFA::SignsAndSymptoms);
    // Leaving the page saves the typed text and warns, yet the tab change is not stopped.
    EXPECT_EQ(messages.take(),
              QStringList{"warning [REASON FOR ADMISSON]: The following fields are required: "
                          "\r\n\r\n*PERTINENT PAST MEDICAL HISTORY\r\n"});
    EXPECT_EQ(editor.cxPageControl1->currentIndex(), Tf_RFA::SignsAndSymptoms)
        << "the change goes ahead";
    EXPECT_EQ(
        hospital
            .scalar("SELECT HISTORYOFPRESENTILLNESS FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?",
                    {double(admission)})
            .toString(),
        "TWO DAYS");
}

} // namespace

// Another workstation holding the whole database (SQLite's exclusive lock)
// at one step of posting: the box shows the stored state again, nothing is
// posted, and once the lock is gone the user's next tick posts.
TEST_F(Posting, ALockAtAnyStepLeavesTheBoxUnticked) {
    // Each step names where in a click the exclusive lock is taken, and which boxes come before
    // the expected error.
    struct Step {
        const char* name;
        QString lockedAtBox; // the box during which the lock is taken; none: before the click
        QStringList boxesBeforeTheError;
    };
    const Step steps[] = {
        {"before the click: the orders' check", {}, {}},
        {"during the drugs' check: the save before the question", noMedicine, {noMedicine}},
        {"at the question: the posting's store", confirmation, {noMedicine, confirmation}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const qint64 admission = openAdmission(completeSummary());
        // The editor's connection waits only briefly for the lock.
        dm.database()->exec("PRAGMA busy_timeout = 50");
        // BEGIN EXCLUSIVE on the test's own connection holds the whole file until the ROLLBACK
        // below.
        auto lock = [this] { hospital.db().exec("BEGIN EXCLUSIVE"); };
        if (step.lockedAtBox.isEmpty())
            lock();
        // whileShown runs while a box is up, so the lock is taken in the middle of that box's
        // step.
        messages.whileShown = [&] {
            if (messages.shown().last() == step.lockedAtBox)
                lock();
        };
        // Only the step that reaches the question needs a yes to continue.
        if (step.boxesBeforeTheError.contains(confirmation))
            messages.answerNext(true);
        editor.chkPost->click();
        // The callback is cleared before the rollback, so nothing takes the lock again during the
        // retry.
        messages.whileShown = nullptr;
        hospital.db().exec("ROLLBACK");
        const QStringList boxes = messages.take();
        // Exactly one box, the locked-database error, must follow the step's expected boxes.
        ASSERT_EQ(boxes.size(), step.boxesBeforeTheError.size() + 1)
            << boxes.join(" | ").toStdString();
        EXPECT_EQ(boxes.mid(0, step.boxesBeforeTheError.size()), step.boxesBeforeTheError);
        EXPECT_TRUE(test::isErrorBox(boxes.last(), "database is locked"))
            << boxes.last().toStdString();
        expectUnpostedBox();
        EXPECT_EQ(postingOf(admission), "-/- | -/0");

        // With the lock released, a second tick posts normally.
        messages.answerNext(true);
        editor.chkPost->click();
        EXPECT_EQ(messages.take(), (QStringList{noMedicine, confirmation, posted}));
        EXPECT_EQ(postingOf(admission), "Y/7 | Y/7");
        // The editor is closed so the next pass opens its new admission afresh.
        editor.close();
    }
}
