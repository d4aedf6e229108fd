// The referral form and letter: their texts copied from the clinical
// summary, the defaults each item fills in, and what their saves store.
#include "data/DataModule.h"
#include "data/MemTable.h"
#include "data/Schema.h"
#include "data/Session.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "editor/ReferralFormPage.h"
#include "editor/ReferralLetterPage.h"
#include "editor/ReferralLetterTexts.h"
#include "editor/Referrals.h"
#include "support/OpenEditor.h"
#include "ui/DatasetGrid.h"
#include "ui/TypingFilter.h"
#include "ward/BrowseIcd.h"
#include "ward/DiagnosisList.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// ---- The letter's texts ----

std::unique_ptr<MemTable> table(const QStringList& fields, const QList<QVariantMap>& rows) {
    // Builds an opened in-memory table named "rows" with the given columns and one posted row for
    // each map. Columns a map does not name are never set in that row.
    auto made = std::make_unique<MemTable>("rows", fields);
    made->open();
    for (const QVariantMap& values : rows) {
        made->append();
        for (auto it = values.begin(); it != values.end(); ++it)
            made->setValue(it.key(), it.value());
        // Posting commits the row's values before the next append starts a new row.
        made->post();
    }
    return made;
}

// Every column of the clinical summary.
QStringList summaryColumns() {
    QStringList names;
    // Takes every column the schema lists for HIS_PHICCF4, so the test table has any summary
    // column the letter's texts read.
    for (const schema::Column& column : schema::findTable("HIS_PHICCF4")->columns)
        names << column.name;
    return names;
}

// Runs the physical examination text over a one-row summary and returns its first nine lines.
// Because the text must end in '\n', split() adds an empty tenth element, which mid(0, 9) drops.
// Going by the cases below, index 0 is the general survey, 1 the vital signs, 2 Heen, 3
// chest/lungs, 4 Cvs, 5 the abdomen's uterine line, 6 GU, 7 skin and 8 neuro.
QStringList examLines(const QVariantMap& summary) {
    const auto row = table(summaryColumns(), {summary});
    const QString text = referralLetter::physicalExamination(*row);
    EXPECT_TRUE(text.endsWith('\n'));
    return text.split('\n').mid(0, 9);
}

// Each case sets a few summary columns and names the line it checks. A tick counts only as "Y":
// lowercase "y" is passed over for the free text. A free text that is present but empty still gets
// its prefix, as "Chest/Lungs: " shows.
TEST(ReferralLetterTexts, EachSystemLineNamesItsFirstTickedFindingElseItsFreeText) {
    struct Case {
        const char* what;
        QVariantMap summary;
        int line;
        QString expected;
    } cases[] = {
        {"the first ticked item wins",
         {{"HEENTEN", "Y"}, {"HEENTPALE", "Y"}},
         2,
         "Heen: Essentially Normal"},
        {"a later item alone",
         {{"HEENTPALE", "Y"}, {"HEENOTH", "ANICTERIC"}},
         2,
         "Heen: Pale Conjuctivae"},
        {"no tick: prefix and free text",
         {{"HEENTPALE", "N"}, {"HEENOTH", "ANICTERIC"}},
         2,
         "Heen: ANICTERIC"},
        {"no tick, no text: empty", {}, 2, ""},
        {"an empty free text is still text", {{"CHESOTHERS", ""}}, 3, "Chest/Lungs: "},
        {"only Y ticks", {{"CVSEN", "y"}, {"CVSOTHERS", "CLEAR"}}, 4, "Cvs: CLEAR"},
        {"the uterine contraction has no prefix", {{"ABDUTERINE", "Y"}}, 5, "Uterine contraction"},
        {"the GU text without its blank",
         {{"GUBLOOD", "Y"}},
         6,
         "GU(IE):Blood stained in examining finger"},
        {"skin", {{"SKINOTHERS", "WARM"}}, 7, "Skin: WARM"},
        {"neuro", {{"NEUROPOORCOORDINATION", "Y"}}, 8, "Neuro-Exam: Poor coordination"},
        {"the altered sensorium as spelled",
         {{"GENALTEREDSENSORIUM", "Y"}},
         0,
         "General Survey: Altered Sensoriom"},
        {"the survey's text", {{"GENALTEREDSENSORIUMTXT", "DROWSY"}}, 0, "General Survey: DROWSY"},
        {"vital signs",
         {{"SYSTOLIC", "120"},
          {"DIALOTIC", "80"},
          {"VITALHR", "88"},
          {"VITALRR", "20"},
          {"VITALTEMP", "37.5"}},
         1,
         "Vital Signs BP: 120/80 HR: 88 RR: 20 TEMP: 37.5"},
        {"vital signs empty", {}, 1, "Vital Signs BP: / HR:  RR:  TEMP: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // value() gives an empty string for a missing index, so a short text fails on the compared
        // value instead of crashing.
        EXPECT_EQ(examLines(c.summary).value(c.line), c.expected);
    }
    EXPECT_EQ(referralLetter::physicalExamination(*table(summaryColumns(), {{}})),
              "\nVital Signs BP: / HR:  RR:  TEMP: \n\n\n\n\n\n\n\n")
        << "every empty line keeps its break";
}

TEST(ReferralLetterTexts, OrdersAndMedicines) {
    // Sets the default locale to C before any text is built, so nothing formatted through the
    // default locale depends on the machine.
    QLocale::setDefault(QLocale::c());
    const QStringList orderColumns{"DATEORDERED", "DOCTORSORDER"};
    // With no orders, the course in the ward is empty, not a lone line break.
    EXPECT_EQ(referralLetter::courseInTheWard(*table(orderColumns, {})), "");
    // The expected date uses the system locale's short format, the same way the text under test is
    // expected to format it.
    const QString date = QLocale::system().toString(QDate(2024, 3, 10), QLocale::ShortFormat);
    // Each order becomes "date-\n" followed by the order and '\n'. The time of day is dropped, and
    // a date shared by two orders is written again for each one.
    EXPECT_EQ(referralLetter::courseInTheWard(*table(
                  orderColumns, {{{"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(9, 30))},
                                  {"DOCTORSORDER", "CBC"}},
                                 {{"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(11, 0))},
                                  {"DOCTORSORDER", "IVF"}}})),
              date + "-\nCBC\n" + date + "-\nIVF\n");

    const QStringList drugColumns{"GENERICDESCRIPTION", "QTY", "DOSAGE", "FREQ", "ROUTE"};
    // An empty drug table gives an empty text.
    EXPECT_EQ(referralLetter::medicinesGiven(*table(drugColumns, {})), "");
    // Each drug gives "NAME QTY DOSAGE, FREQ, ROUTE," ending in a comma, so entries run together
    // with no space. QTY 2.0 prints as "2" and 0.5 as "0.5". Missing dosage, frequency and route
    // still leave their separators: "SALINE 0.5 , , ,".
    EXPECT_EQ(referralLetter::medicinesGiven(
                  *table(drugColumns, {{{"GENERICDESCRIPTION", "PARACETAMOL"},
                                        {"QTY", 2.0},
                                        {"DOSAGE", "500MG"},
                                        {"FREQ", "Q4"},
                                        {"ROUTE", "ORAL"}},
                                       {{"GENERICDESCRIPTION", "SALINE"}, {"QTY", 0.5}}})),
              "PARACETAMOL 2 500MG, Q4, ORAL,SALINE 0.5 , , ,");
}

// ---- Through the editor ----

class Referral : public testing::Test {
protected:
    Tf_RFA& editor() const { return ui.editor; }
    // Triggers the form's action for the ReferralForm code; any other code triggers the letter's
    // action.
    void choose(int code) {
        (code == documents::ReferralForm ? editor().actRefferalForm : editor().actRefferalLetter)
            ->trigger();
    }
    // Finds the page's box by its object name, which is the column's name. It throws, so the test
    // fails at once when no box has that name.
    template <class Box = QLineEdit> Box* box(int page, const char* column) const {
        Box* found = editor().pages.at(page)->findChild<Box*>(column);
        if (!found)
            throw std::runtime_error(std::string("no box ") + column);
        return found;
    }
    // Reads one column of the admission's row-th row, counted in ID order, so row 0 is the lowest
    // ID. The table, column and offset are written into the SQL text; only the admission id is
    // bound.
    QVariant stored(const char* table, const char* column, int row = 0) {
        return ui.hospital.scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE HOSPRECID = ? ORDER BY ID LIMIT 1 OFFSET %3")
                .arg(column, table)
                .arg(row),
            {admission});
    }
    // Counts the stored rows of one table for this admission only.
    int rows(const char* table) {
        return ui.hospital
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE HOSPRECID = ?").arg(table),
                    {admission})
            .toInt();
    }
    // Admits a patient named CRUZ with the extra columns and opens the editor on it. It then
    // discards whatever the opening showed, so a later take() returns only what the test itself
    // caused.
    void open(const QVariantMap& admissionColumns = {}) {
        admission = ui.admit("CRUZ", admissionColumns);
        ui.open(admission);
        ui.messages.take();
    }
    // Moves the caret to the end before typing, so keystrokes add to the box's existing text; this
    // is how " EDITED" becomes "FIRST EDITED" further down.
    void type(QWidget* box, const QString& text) {
        box->setFocus();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            memo->moveCursor(QTextCursor::End);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->end(false);
        QTest::keyClicks(box, text);
    }
    // The datasets behind the two pages. Tests read them directly to check values that are not yet
    // stored.
    const Dataset& form() const { return *ui.dm.qry_refForm; }
    const Dataset& letter() const { return *ui.dm.qry_refLetter; }

    // Mutable so the const helpers, such as editor() and box(), can hand out non-const references
    // into the fixture.
    mutable test::OpenEditor ui;
    // Stays 0 until open() or a test's own admit() sets it. stored() and rows() filter by it.
    qint64 admission = 0;
};

TEST_F(Referral, EachItemShowsItsPageAndFillsItsDefaultsWithoutStoring) {
    // Leaves BARANGAY empty to show that the form's address keeps the empty part: the five parts
    // are joined with ", " into "12 RIZAL ST, , ILOILO, ILOILO, 5000".
    ui.hospital.db().exec("UPDATE SYS_COMPANYLIST SET NOSTREET = '12 RIZAL ST', BARANGAY = '', "
                          "CITY = 'ILOILO', PROVINCE = 'ILOILO', ZIPCODE = '5000', "
                          "PHIC_REPRESENTATIVE = 'DR. DIRECTOR'");
    open({{"ATNDGPHYSNAME", "DR. REYES"},
          {"AGEYY", 34},
          {"SEX", "MALE"},
          {"OCCUPATION", "FARMER"},
          {"DOB", QDateTime(QDate(1990, 1, 2), QTime(0, 0))}});
    choose(documents::ReferralForm);
    // Choosing an item shows only that item's tab and relabels the print button after it.
    EXPECT_EQ(ui.visibleTabs(), QStringList{"Refferal Form"});
    EXPECT_EQ(editor().btnPrint->text(), "Print Refferal Form");
    EXPECT_EQ(form().text("RFHCIADDRESS"), "12 RIZAL ST, , ILOILO, ILOILO, 5000");
    // The hospital's name and PhilHealth number are not set by this test; they come from the
    // fixture's data.
    EXPECT_EQ(form().text("RFHCI"), "ST. TEST GENERAL HOSPITAL");
    EXPECT_EQ(form().text("RFHCIPHICNO"), "H91234567");
    EXPECT_EQ(form().text("RFATNDNGPHYSICIAN"), "DR. REYES");
    EXPECT_EQ(form().text("PIPATIENTNAME"), ui.dm.tb_OpenAdmission->text("PATNAME"));
    EXPECT_FALSE(form().text("PIPATIENTNAME").isEmpty());
    EXPECT_EQ(form().value("PIAGE").toInt(), 34);
    EXPECT_EQ(form().value("PIDOB").toDate(), QDate(1990, 1, 2));
    EXPECT_FALSE(form().value("RFDATE").isNull());
    EXPECT_FALSE(form().value("RFTIME").isNull());
    // Defaults are filled only into the dataset; nothing reaches the table until a save.
    EXPECT_EQ(rows("HIS_REFFERALFORM"), 0) << "nothing stored by choosing";

    choose(documents::ReferralLetter);
    EXPECT_EQ(ui.visibleTabs(), QStringList{"Refferal Letter"});
    EXPECT_EQ(editor().btnPrint->text(), "Print Refferal Letter");
    // The letter's hospital number is the admission id as text.
    EXPECT_EQ(letter().text("HOSPNO"), QString::number(admission));
    EXPECT_EQ(letter().text("OCCUPATION"), "FARMER");
    EXPECT_EQ(letter().text("SEX"), "MALE");
    EXPECT_EQ(letter().value("AGE").toInt(), 34);
    EXPECT_EQ(letter().text("ADDRESS"), ui.dm.tb_OpenAdmission->text("ADRESS"));
    EXPECT_EQ(letter().text("MEDICALDIRECTOR"), "DR. DIRECTOR");
    EXPECT_FALSE(letter().value("REFFEREDDATE").isNull());
    EXPECT_EQ(rows("HIS_REFFERALLETTER"), 0);
    EXPECT_EQ(ui.messages.take(), QStringList{});
}

TEST_F(Referral, ChoosingAgainReplacesThePhysicianButKeepsTheStoredDateAndTypedTextWhenEmpty) {
    open();
    const QDateTime storedDate(QDate(2024, 3, 12), QTime(0, 0));
    choose(documents::ReferralForm);
    // Sets a stored date and time directly in the dataset, so the test can check that choosing
    // again does not replace them with the current moment.
    ui.dm.qry_refForm->setValue("RFDATE", storedDate);
    ui.dm.qry_refForm->setValue("RFTIME", QTime(14, 5));
    type(box(Tf_RFA::ReferralForm, "RHCIRECIEVINGPHYSCIAN"), "DR. TYPED");
    editor().btnSave->click();
    ui.messages.take();
    EXPECT_EQ(stored("HIS_REFFERALFORM", "RHCIRECIEVINGPHYSCIAN").toString(), "DR. TYPED");

    // Switching away and back chooses the form again, which refills its defaults.
    choose(documents::ReferralLetter);
    choose(documents::ReferralForm);
    EXPECT_EQ(form().text("RHCIRECIEVINGPHYSCIAN"), "DR. TYPED")
        << "no responsible physician chosen: the typed name stays";
    EXPECT_EQ(form().value("RFDATE").toDate(), storedDate.date());
    EXPECT_EQ(form().value("RFTIME").toTime(), QTime(14, 5));

    // With KIVID set to 7 and the summary reloaded, the fixture's physician list shows "DR.
    // SEVEN". Choosing the form again then replaces the typed receiving physician with that name.
    ui.hospital.db().exec("UPDATE HIS_PHICCF4 SET KIVID = 7");
    editor().reloadSummary();
    ASSERT_EQ(editor().cboKIV->currentText(), "DR. SEVEN");
    choose(documents::ReferralForm);
    EXPECT_EQ(form().text("RHCIRECIEVINGPHYSCIAN"), "DR. SEVEN");
}

TEST_F(Referral, SavingStoresOnlyTheActivePagesPendingRowWithTheRightStamps) {
    // Whether the clinical summary is posted decides the message a save shows: "Saved
    // successfully" when posted, "Updated successfully" when not.
    struct Case {
        const char* what;
        bool posted;
        int code;
        QStringList messages;
    } cases[] = {
        {"not posted, form", false, documents::ReferralForm, {"information: Updated successfully"}},
        {"not posted, letter",
         false,
         documents::ReferralLetter,
         {"information: Updated successfully"}},
        {"posted, form", true, documents::ReferralForm, {"information: Saved successfully"}},
        {"posted, letter", true, documents::ReferralLetter, {"information: Saved successfully"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens a fresh admission, so the counts below see only this case's rows.
        open();
        if (c.posted) {
            ui.hospital.db().exec("UPDATE HIS_PHICCF4 SET CF4POSTED = 'Y'");
            editor().reloadSummary();
        }
        const char* table =
            c.code == documents::ReferralForm ? "HIS_REFFERALFORM" : "HIS_REFFERALLETTER";
        const char* other =
            c.code == documents::ReferralForm ? "HIS_REFFERALLETTER" : "HIS_REFFERALFORM";
        choose(c.code);
        // The first save inserts the page's pending row. It gets creator stamps, and its update
        // stamps stay null.
        editor().btnSave->click();
        EXPECT_EQ(ui.messages.take(), c.messages);
        EXPECT_EQ(rows(table), 1) << "a new row is pending";
        EXPECT_EQ(rows(other), 0) << "only the active page's row";
        EXPECT_EQ(stored(table, "CREATEDBY").toInt(), 7);
        EXPECT_FALSE(stored(table, "CREATEDDATETIME").isNull());
        EXPECT_TRUE(stored(table, "UPDATEDBY").isNull());
        const QVariant created = stored(table, "CREATEDDATETIME");

        // A second save with no edit leaves the update stamps null, so an unchanged row is not
        // written again.
        editor().btnSave->click();
        ui.messages.take();
        EXPECT_TRUE(stored(table, "UPDATEDBY").isNull()) << "nothing pending, nothing stored";

        const int page =
            c.code == documents::ReferralForm ? Tf_RFA::ReferralForm : Tf_RFA::ReferralLetter;
        const char* column = c.code == documents::ReferralForm ? "RHCINURSE" : "REFFEREDTO";
        // An edit followed by a save updates the same row. The count stays 1, the creation time
        // stays as it was, and the update stamps are set.
        type(box(page, column), "EDITED");
        editor().btnSave->click();
        ui.messages.take();
        EXPECT_EQ(stored(table, column).toString(), "EDITED");
        EXPECT_EQ(stored(table, "CREATEDDATETIME"), created) << "the creator is kept";
        EXPECT_EQ(stored(table, "UPDATEDBY").toInt(), 7);
        EXPECT_FALSE(stored(table, "UPDATEDDATETIME").isNull());
        EXPECT_EQ(rows(table), 1);
        // Closes the editor and empties the table, so the next case starts with no rows and no
        // open editor.
        editor().close();
        ui.hospital.db().exec(QStringLiteral("DELETE FROM %1").arg(table));
    }
}

TEST_F(Referral, TheLowestStoredRowIsEditedAndASaveKeepsTheOtherRowsEdits) {
    admission = ui.admit("CRUZ");
    for (const char* nurse : {"FIRST", "SECOND"})
        ui.hospital.insert("HIS_REFFERALFORM", {{"HOSPRECID", admission}, {"RHCINURSE", nurse}});
    ui.open(admission);
    ui.messages.take();
    choose(documents::ReferralForm);
    EXPECT_EQ(box(Tf_RFA::ReferralForm, "RHCINURSE")->text(), "FIRST");

    choose(documents::ReferralLetter);
    // Types into the letter, then saves only the form. The form save must neither store nor
    // discard the letter's pending edit, which a later letter save stores.
    type(box<QPlainTextEdit>(Tf_RFA::ReferralLetter, "PLANS"), "FOR SURGERY");
    choose(documents::ReferralForm);
    type(box(Tf_RFA::ReferralForm, "RHCINURSE"), " EDITED");
    editor().btnSave->click();
    ui.messages.take();
    EXPECT_EQ(stored("HIS_REFFERALFORM", "RHCINURSE", 0).toString(), "FIRST EDITED");
    EXPECT_EQ(stored("HIS_REFFERALFORM", "RHCINURSE", 1).toString(), "SECOND");
    EXPECT_EQ(rows("HIS_REFFERALLETTER"), 0);
    EXPECT_EQ(letter().text("PLANS"), "FOR SURGERY") << "the letter's edits stay pending";

    choose(documents::ReferralLetter);
    editor().btnSave->click();
    ui.messages.take();
    EXPECT_EQ(stored("HIS_REFFERALLETTER", "PLANS").toString(), "FOR SURGERY");
}

TEST_F(Referral, TheCopyFillsTheLetterFromTheStoredSummaryWithoutStoring) {
    admission = ui.admit("CRUZ", {{"PRINCIPALDIAGNOSIS", "PNEUMONIA"}});
    // The summary's record id column is written as a double, the way this table holds the
    // admission id.
    ui.hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(admission)},
                                       {"HISTORYOFPRESENTILLNESS", "3 DAYS FEVER"},
                                       {"HEENTEN", "Y"},
                                       {"HEENTPALE", "Y"}});
    ui.open(admission);
    ui.messages.take();
    choose(documents::ReferralLetter);
    type(box<QPlainTextEdit>(Tf_RFA::ReferralLetter, "COURSEINTHEWARD"), "KEPT");
    // The copy button is the first push button found on the letter page.
    auto* copy = editor().pages.at(Tf_RFA::ReferralLetter)->findChild<QPushButton*>();

    // The scripted answer refuses the confirmation, so nothing is copied.
    ui.messages.answerNext(false);
    copy->click();
    EXPECT_EQ(ui.messages.take(), QStringList{"confirm: Copy into from CF4?"});
    EXPECT_EQ(letter().text("HISTORYOFPRESENTILLNESS"), "");

    // After the confirmation is accepted, the history comes from the summary and the final
    // diagnosis from the admission's principal diagnosis. The Heen line shows its first ticked
    // item. The course in the ward keeps its typed text because there are no orders. With no
    // drugs, the medicines text is empty.
    ui.messages.answerNext(true);
    copy->click();
    ui.messages.take();
    EXPECT_EQ(letter().text("HISTORYOFPRESENTILLNESS"), "3 DAYS FEVER");
    EXPECT_EQ(letter().text("FINALDIAGNOSIS"), "PNEUMONIA");
    EXPECT_EQ(letter().text("COURSEINTHEWARD"), "KEPT") << "no orders leave the text";
    EXPECT_EQ(letter().text("MEDICATIONGIVEN"), "");
    EXPECT_EQ(letter().value("PHYSICALEXAMINATION").toString(),
              "\nVital Signs BP: / HR:  RR:  TEMP: \nHeen: Essentially Normal\n\n\n\n\n\n\n");
    // The copied text also reaches the page's box, not only the dataset.
    EXPECT_EQ(box<QPlainTextEdit>(Tf_RFA::ReferralLetter, "FINALDIAGNOSIS")->toPlainText(),
              "PNEUMONIA");
    EXPECT_EQ(rows("HIS_REFFERALLETTER"), 0) << "the copy does not save";
}

TEST_F(Referral, ARefusedWriteShowsTheErrorKeepsTheEditsAndTheRetryStores) {
    // Runs once for the form and once for the letter, each with its own page, table and box.
    for (const auto& [code, page, table, column] :
         {std::tuple{int(documents::ReferralForm), int(Tf_RFA::ReferralForm), "HIS_REFFERALFORM",
                     "RHCINURSE"},
          std::tuple{int(documents::ReferralLetter), int(Tf_RFA::ReferralLetter),
                     "HIS_REFFERALLETTER", "REFFEREDTO"}}) {
        SCOPED_TRACE(table);
        open();
        // A SQLite trigger aborts every insert into the table with the text "refused", so the
        // save's write fails.
        ui.hospital.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END")
                                  .arg(table));
        choose(code);
        type(box(page, column), "TYPED");
        editor().btnSave->click();
        const QStringList shown = ui.messages.take();
        ASSERT_FALSE(shown.isEmpty());
        // The error is the last message shown and carries the database's text.
        EXPECT_TRUE(shown.last().startsWith("error: ")) << shown.join('|').toStdString();
        EXPECT_TRUE(shown.last().contains("refused"));
        EXPECT_EQ(rows(table), 0);
        // A failed save keeps the typed text in the box.
        EXPECT_EQ(box(page, column)->text(), "TYPED");

        // Without the trigger, saving again stores the still-pending edit as one row.
        ui.hospital.db().exec("DROP TRIGGER refuse");
        editor().btnSave->click();
        ui.messages.take();
        EXPECT_EQ(rows(table), 1);
        EXPECT_EQ(stored(table, column).toString(), "TYPED");
        editor().close();
    }
}

TEST_F(Referral, TheFormPageListsTheOpenAdmissionsDiagnoses) {
    open();
    // One uncancelled ICD record for the open admission; the form page's diagnosis list shows it
    // as one grid row.
    ui.hospital.insert("HIS_ICDRECORD", {{"HOSPITALRECORDID", double(admission)},
                                         {"CODE", "J18.9"},
                                         {"DESCRIPTION", "PNEUMONIA"},
                                         {"CANCELLED", "N"}});
    choose(documents::ReferralForm);
    DiagnosisList* list = editor().referralFormPage->diagnoses;
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->lblCaption->text(), "Diagnosis / ICD 10 Code");
    EXPECT_EQ(list->grid->model()->rowCount(), 1);
}

// The admission is the editor's, whichever row the patient list shows now.
TEST_F(Referral, TheDefaultsComeFromTheOpenAdmissionNotTheListsCurrentRow) {
    admission = ui.admit("CRUZ", {{"OCCUPATION", "FARMER"}});
    const qint64 other = ui.admit("SANTOS", {{"OCCUPATION", "TEACHER"}});
    ui.open(admission);
    ui.messages.take();
    // Moves the patient list's cursor to another admission. The defaults must still come from the
    // admission the editor opened.
    ASSERT_TRUE(ui.dm.brw_IpdList->locate("ID", other));
    choose(documents::ReferralForm);
    EXPECT_TRUE(form().text("PIPATIENTNAME").contains("CRUZ"))
        << form().text("PIPATIENTNAME").toStdString();
    choose(documents::ReferralLetter);
    EXPECT_EQ(letter().text("OCCUPATION"), "FARMER");
    EXPECT_EQ(letter().text("HOSPNO"), QString::number(admission));
}

TEST(ReferralPages, WithoutADatabaseNothingIsFilledOrStoredAndNoBoxButTheQuestions) {
    // Builds the data module, pages and referral logic with no hospital connection, and with
    // admission id 1.
    test::ScriptedMessages messages;
    Tdm_1 dm;
    TypingFilter typing{messages, nullptr};
    EditorContext context{dm, messages, typing};
    context.admission = AdmissionId(1);
    Session session;
    Referrals referrals(dm, session);
    Tf_brwICD browser(dm, messages);
    ReferralFormPage formPage(context);
    formPage.attach(session, browser);
    ReferralLetterPage letterPage(context, referrals);

    // Calls the form and letter choose handlers directly, types into the form, and accepts the
    // copy's confirmation. The confirmation is the only message shown; both saves return false,
    // and entering the form page shows nothing.
    referrals.REFFERALFORM1Click(context.admission, "DR. SEVEN");
    referrals.REFFERALLETTER1Click(context.admission);
    QTest::keyClicks(formPage.findChild<QLineEdit*>("RHCINURSE"), "TYPED");
    messages.answerNext(true);
    letterPage.btnCopy->click();
    EXPECT_EQ(messages.take(), QStringList{"confirm: Copy into from CF4?"});
    EXPECT_FALSE(referrals.save(documents::ReferralForm, context.admission));
    EXPECT_FALSE(referrals.save(documents::ReferralLetter, context.admission));
    formPage.enter();
    EXPECT_EQ(messages.take(), QStringList{}) << "the diagnoses are not read without a connection";
}

} // namespace
