// The discharge summary, OB history, medical abstract and clinical record:
// the phrases of the physical findings, the routines behind the document and
// copy buttons, their pages and what each stores.
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Session.h"
#include "editor/Documents.h"
#include "editor/PhysicalFindings.h"
#include "editor/RFA.h"
#include "editor/ReasonPage.h"
#include "support/OpenEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// ---- The phrase table ----

// A clinical-summary row holding only the examination's columns.
class FindingsRow {
public:
    // Collects every entry column and each system's free-text column, when one is set, from the
    // phrase table, and removes duplicate names. It then builds a one-row MemTable, sets only the
    // given values and posts the row. Columns that are not given stay unset.
    explicit FindingsRow(const QVariantMap& values) {
        QStringList fields;
        for (const auto& system : physicalFindings::systems()) {
            for (const auto& entry : system.entries)
                fields << entry.column;
            if (system.freeText)
                fields << system.freeText;
        }
        fields.removeDuplicates();
        row.reset(new MemTable("summary", fields));
        row->open();
        row->append();
        for (auto it = values.begin(); it != values.end(); ++it)
            row->setValue(it.key(), it.value());
        row->post();
    }
    // Looks up one column among the pairs the OB-history composer returns. It returns "missing"
    // when the column is absent, so a case expecting "" fails if the column is not produced at
    // all.
    QString ob(const QString& column) const {
        for (const auto& [name, text] : physicalFindings::forObHistory(*row))
            if (name == column)
                return text;
        return "missing";
    }
    std::unique_ptr<MemTable> row;
};

TEST(PhysicalFindings, TheAbstractAndTheObHistoryComposeTheTickedPhrases) {
    struct Case {
        const char* what;
        QVariantMap ticks;
        QString abstract;
        QMap<QString, QString> ob; // the columns checked
    } cases[] = {
        {"nothing ticked", {}, "", {{"CHEST", ""}, {"CVS", ""}, {"NEURO", ""}}},
        {"the chest and the heart normal",
         {{"CHESTEN", "Y"}, {"CVSEN", "Y"}},
         "CHEST/LUNGS: Essentially normal;\nCVS: Essentially normal;\n",
         {{"CHEST", "Essentially normal;"}, {"CVS", "Essentially normal;"}, {"SKIN", ""}}},
        {"several items of one system, in the table's order, and the asymmetry",
         {{"CHESTWHEEZING", "Y"}, {"CHESTASYM", "Y"}, {"CHESOTHERS", "DULL ON PERCUSSION"}},
         "CHEST/LUNGS: Asymmetrical chest expansion;Wheezes;\n",
         {{"CHEST", "Asymmetrical chest expansion;Wheezes;DULL ON PERCUSSION"}}},
        {"an item without a phrase adds its ;",
         {{"ABDOMINALPAIN", "Y"}, {"ABDTENDER", "Y"}},
         "ABDOMINAL: ;Abdominal tenderness;\n",
         {{"ABDOMEN", ";Abdominal tenderness;"}}},
        {"only Y is a tick",
         {{"SKINEN", "y"}, {"SKINPALE", "N"}, {"HEENTEN", " Y"}},
         "",
         {{"SKIN", ""}, {"HEENT", ""}}},
        {"each system's free text ends its own column; NEURO takes only phrases",
         {{"GUEN", "Y"},
          {"GUOTHERS", "WITH SPOTTING"},
          {"GENALTEREDSENSORIUM", "Y"},
          {"GENALTEREDSENSORIUMTXT", "DROWSY"},
          {"NEUROEN", "Y"},
          {"NEUROOTHERS", "NOT DONE"},
          {"HEENOTH", "ANICTERIC"}},
         "GENERAL SURVEY: Altered sensorium;\nGU (IE): Essentially normal;\nNEURO-EXAM: "
         "Essentially normal;\n",
         {{"GENITOURINARY", "Essentially normal;WITH SPOTTING"},
          {"GENSURVEY", "Altered sensorium;DROWSY"},
          {"NEURO", "Essentially normal;"},
          {"HEENT", "ANICTERIC"}}},
    };
    // Each case builds a fresh row. Phrases follow the table's order, not the order of the ticks:
    // wheezing ticked before asymmetry still gives "Asymmetrical chest expansion;Wheezes;". Only
    // the exact value "Y" counts, so "y" and " Y" add nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FindingsRow summary(c.ticks);
        EXPECT_EQ(physicalFindings::forAbstract(*summary.row), c.abstract);
        for (auto it = c.ob.begin(); it != c.ob.end(); ++it)
            EXPECT_EQ(summary.ob(it.key()), it.value()) << it.key().toStdString();
    }
}

// ---- Through the editor ----

class CompanionDocuments : public testing::Test {
protected:
    Tf_RFA& editor() const { return ui.editor; }
    // Document codes start at 1 while the button list starts at 0, so code 1 clicks button 0.
    void press(int code) { editor().documentButtons.at(code - 1)->click(); }
    // Finds the page's child whose object name is the column name. It throws when none exists, so
    // a renamed box fails the test with its name instead of dereferencing null.
    template <class Box = QPlainTextEdit> Box* box(int page, const char* column) const {
        Box* found = editor().pages.at(page)->findChild<Box*>(column);
        if (!found)
            throw std::runtime_error(std::string("no box ") + column);
        return found;
    }
    // Takes whichever push button findChild returns first on the page, which these tests treat as
    // the page's copy button.
    QPushButton* copyButton(int page) const {
        return editor().pages.at(page)->findChild<QPushButton*>();
    }
    // Reads one column of this admission's row. ORDER BY ID picks the earliest row if there are
    // several.
    QVariant stored(const char* table, const char* column) {
        return ui.hospital.scalar(
            QStringLiteral("SELECT %1 FROM %2 WHERE HOSPRECID = ? ORDER BY ID").arg(column, table),
            {admission});
    }
    int rows(const char* table) {
        return ui.hospital
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE HOSPRECID = ?").arg(table),
                    {admission})
            .toInt();
    }
    // Admits a patient and, when summary values are given, inserts a HIS_PHICCF4 row tied to that
    // admission. It then opens the editor and discards the messages shown while opening, so each
    // test starts with an empty message list.
    void open(const QVariantMap& admissionColumns = {}, const QVariantMap& summary = {}) {
        admission = ui.admit("CRUZ", admissionColumns);
        if (!summary.isEmpty()) {
            QVariantMap row = summary;
            row.insert("HOSPITALRECORDID", double(admission));
            ui.hospital.insert("HIS_PHICCF4", row);
        }
        ui.open(admission);
        ui.messages.take();
    }
    void order(const QDate& date, const QString& text) {
        ui.hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", double(admission)},
                                                {"CANCELLED", "N"},
                                                {"DATEORDERED", date.startOfDay()},
                                                {"DOCTORSORDER", text}});
    }
    // Typed at the end of what the box holds.
    void type(QWidget* box, const QString& text) {
        // Focus comes first and the cursor is moved to the end, so keyClicks appends to the
        // existing text instead of inserting at the cursor's old position.
        box->setFocus();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            memo->moveCursor(QTextCursor::End);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->end(false);
        QTest::keyClicks(box, text);
    }
    // Alt+S with the focus still in the box typed into.
    void saveByKey() {
        // The editor is made the active window so the Alt+S key press, sent to whatever widget has
        // focus, is handled by the editor's window.
        QApplication::setActiveWindow(&editor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    }

    // mutable lets the const helpers return the editor as non-const.
    mutable test::OpenEditor ui;
    qint64 admission = 0;
};

TEST_F(CompanionDocuments, EachButtonCreatesItsDocumentOnceWithCreatorStamps) {
    struct Case {
        int code;
        const char* table;
        const char* createdBy;
        const char* updatedBy;
        QStringList tabs;
    } cases[] = {
        {documents::DischargeSummary,
         "HIS_PHICDISCHARGESUMMARY",
         "CREATEDBYID",
         "UPDATEDBYID",
         {"Discharge Summary"}},
        {documents::ObHistory,
         "HIS_PHICOB",
         "CREATEDBYID",
         "UPDATEDBYID",
         {"OB History and Physical Examination"}},
        {documents::MedicalAbstract,
         "HIS_PHICMEDABSTRACT",
         "CREATEDBYID",
         "UPDATEDBYID",
         {"Medical Abstract"}},
        {documents::ClinicalRecord,
         "HIS_PHICPCR",
         "CREATEDBY",
         "UPDATEDBY",
         {"Patient's Clinical Record I", "Patient's Clinical Record II"}},
    };
    // One admission serves all four documents. The second press of each button must store the same
    // row, not insert another. On that second press the updater stamp goes from null to 7. The
    // clinical record's stamp columns drop the ID suffix, and its document shows two tabs.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        press(c.code);
        EXPECT_EQ(ui.visibleTabs(), c.tabs);
        EXPECT_EQ(rows(c.table), 1);
        EXPECT_EQ(stored(c.table, c.createdBy).toInt(), 7);
        EXPECT_FALSE(stored(c.table, "CREATEDDATETIME").isNull());
        EXPECT_TRUE(stored(c.table, c.updatedBy).isNull());
        press(c.code);
        EXPECT_EQ(rows(c.table), 1) << "never a second row";
        EXPECT_EQ(stored(c.table, c.updatedBy).toInt(), 7) << "the button stores and stamps";
    }
    EXPECT_EQ(ui.messages.take(), QStringList{});
}

TEST_F(CompanionDocuments, TheDischargeSummaryCopiesTheOrdersAndTheHistory) {
    open({}, {{"HISTORYOFPRESENTILLNESS", "3 DAYS FEVER"}});
    order(QDate(2024, 3, 10), "CBC");
    order(QDate(2024, 3, 11), "PARACETAMOL 500MG");
    press(documents::DischargeSummary);
    // Selecting the document copies nothing. Only the copy button, after a Yes, fills the texts.
    EXPECT_TRUE(stored("HIS_PHICDISCHARGESUMMARY", "COURSEINTHEWARD").isNull()) << "no copy";

    ui.messages.answerNext(true);
    copyButton(Tf_RFA::DischargeSummary)->click();
    EXPECT_EQ(ui.messages.take(),
              QStringList{"confirm: Overwrite Brief Clinical History and Course in the Ward?"});
    // Each non-cancelled order becomes its date as MM/dd/yyyy, then " - ", a newline, the order
    // text and a newline, in date order. The 10 March order gives "03/10/2024 - \nCBC\n". The
    // brief history comes from the summary's HISTORYOFPRESENTILLNESS.
    EXPECT_EQ(stored("HIS_PHICDISCHARGESUMMARY", "COURSEINTHEWARD").toString(),
              "03/10/2024 - \nCBC\n03/11/2024 - \nPARACETAMOL 500MG\n");
    EXPECT_EQ(stored("HIS_PHICDISCHARGESUMMARY", "BRIEFCLINICALHISTORY").toString(),
              "3 DAYS FEVER");
    EXPECT_EQ(box(Tf_RFA::DischargeSummary, "BRIEFCLINICALHISTORY")->toPlainText(), "3 DAYS FEVER");
}

// No stores the row with what was typed, copying nothing; Yes replaces the
// texts, also with empty sources.
TEST_F(CompanionDocuments, NoSavesWithoutCopyingAndYesReplacesEvenWithEmptySources) {
    struct Case {
        int code;
        int page;
        const char* table;
        const char* column; // copied from an empty summary
        const char* updatedBy;
    } cases[] = {
        {documents::DischargeSummary, Tf_RFA::DischargeSummary, "HIS_PHICDISCHARGESUMMARY",
         "BRIEFCLINICALHISTORY", "UPDATEDBYID"},
        {documents::ObHistory, Tf_RFA::ObHistory, "HIS_PHICOB", "HISTORYOFPRESENTILLNESS",
         "UPDATEDBYID"},
        {documents::MedicalAbstract, Tf_RFA::MedicalAbstract, "HIS_PHICMEDABSTRACT", "BRIEFHISTORY",
         "UPDATEDBYID"},
        {documents::ClinicalRecord, Tf_RFA::ClinicalRecordI, "HIS_PHICPCR", "PASTMEDHISTORY",
         "UPDATEDBY"},
    };
    // open() without summary values inserts no HIS_PHICCF4 row, so every copied source is empty.
    // Answering No still stores the typed text and the updater stamp. Answering Yes then
    // overwrites both the column and the box with "".
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        press(c.code);
        QPlainTextEdit* memo = box(c.page, c.column);
        type(memo, "TYPED");
        ui.messages.answerNext(false);
        copyButton(c.page)->click();
        ASSERT_EQ(ui.messages.take().size(), 1);
        EXPECT_EQ(stored(c.table, c.column).toString(), "TYPED");
        EXPECT_EQ(stored(c.table, c.updatedBy).toInt(), 7);
        ui.messages.answerNext(true);
        copyButton(c.page)->click();
        ASSERT_EQ(ui.messages.take().size(), 1);
        EXPECT_EQ(stored(c.table, c.column).toString(), "");
        EXPECT_EQ(memo->toPlainText(), "");
    }
}

TEST_F(CompanionDocuments, TheObCopyFromAnEmptySummaryKeepsTheLmp) {
    open();
    press(documents::ObHistory);
    type(box<QLineEdit>(Tf_RFA::ObHistory, "LMP"), "02/01/2024");
    ui.messages.answerNext(true);
    copyButton(Tf_RFA::ObHistory)->click();
    ui.messages.take();
    // With no summary, both blood-pressure parts are empty and only the "/" joining them remains.
    // The LMP has no source, so the typed date stays.
    EXPECT_EQ(stored("HIS_PHICOB", "BP").toString(), "/");
    EXPECT_EQ(stored("HIS_PHICOB", "LMP").toString(), "02/01/2024") << "no LMP in the summary";
    EXPECT_EQ(stored("HIS_PHICOB", "CHEST").toString(), "");
}

TEST_F(CompanionDocuments, TheObCopyTakesTheSummarysFigures) {
    open({}, {{"LMP", QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
              {"GRAVIDITY", "3"},
              {"PARITY", "2"},
              {"LIVING", "2"},
              {"SYSTOLIC", "120"},
              {"DIALOTIC", "80"},
              {"VITALTEMP", "37.1"},
              {"CHESTEN", "Y"},
              {"CHESOTHERS", "CLEAR"}});
    press(documents::ObHistory);
    ui.messages.answerNext(true);
    copyButton(Tf_RFA::ObHistory)->click();
    ui.messages.take();
    // The summary's LMP timestamp becomes MM/dd/yyyy. GRAVIDITY, PARITY, SYSTOLIC and DIALOTIC map
    // to GRAVIDA, PARAGRAVIDA and BP ("120/80"). CHEST is the ticked phrase followed by the free
    // text, as in the phrase table.
    const std::pair<const char*, const char*> expected[] = {{"LMP", "01/05/2024"},
                                                            {"GRAVIDA", "3"},
                                                            {"PARAGRAVIDA", "2"},
                                                            {"LIVING", "2"},
                                                            {"BP", "120/80"},
                                                            {"TEMP", "37.1"},
                                                            {"CHEST", "Essentially normal;CLEAR"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(stored("HIS_PHICOB", column).toString(), value) << column;
}

// A copy longer than its column is cut at the column's width, so that the
// server takes the save.
TEST_F(CompanionDocuments, AnOverLongCopyIsCutAtTheColumnsWidth) {
    const QString longText(600, QLatin1Char('X'));
    QVariantMap summary{
        {"GUOTHERS", longText},        {"GENALTEREDSENSORIUMTXT", QString(200, 'S')},
        {"GENALTEREDSENSORIUM", "Y"},  {"NEUROOTHERS", longText},
        {"SYSTOLIC", "1234567890"},    {"DIALOTIC", "1234567890"},
        {"VITALHR", QString(100, '9')}};
    // Every other item ticked: the abstract's assessment outgrows its column.
    for (const auto& system : physicalFindings::systems())
        for (const auto& entry : system.entries)
            if (!summary.contains(entry.column))
                summary.insert(entry.column, "Y");
    open({}, summary);
    // The trigger aborts any HIS_PHICOB update whose GENITOURINARY exceeds 200 or whose BP exceeds
    // 20 characters. An uncut copy would therefore add an error box, and the single-message check
    // would fail.
    ui.hospital.db().exec(
        "CREATE TRIGGER width BEFORE UPDATE ON HIS_PHICOB WHEN "
        "length(NEW.GENITOURINARY) > 200 OR length(NEW.BP) > 20 "
        "BEGIN SELECT RAISE(ABORT, 'String or binary data would be truncated'); END");
    struct Case {
        int code;
        int page;
        const char* table;
        QMap<QString, int> widths;
    } cases[] = {
        {documents::ObHistory,
         Tf_RFA::ObHistory,
         "HIS_PHICOB",
         {{"GENITOURINARY", 200}, {"BP", 20}, {"HR", 20}}},
        {documents::MedicalAbstract,
         Tf_RFA::MedicalAbstract,
         "HIS_PHICMEDABSTRACT",
         {{"PHYSICALASSESSMENT", 500}}},
        {documents::ClinicalRecord,
         Tf_RFA::ClinicalRecordI,
         "HIS_PHICPCR",
         {{"NEUROEXAM", 500}, {"BP", 20}, {"HR", 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        press(c.code);
        ui.messages.answerNext(true);
        copyButton(c.page)->click();
        // The copy's confirmation is the only message expected. Each listed column must hold
        // exactly its width, for example HR cut from 100 nines to 20.
        EXPECT_EQ(ui.messages.take().size(), 1) << "the question alone";
        for (auto it = c.widths.begin(); it != c.widths.end(); ++it)
            EXPECT_EQ(stored(c.table, it.key().toLatin1()).toString().size(), it.value())
                << it.key().toStdString();
    }
    // Blood pressure is joined first and cut afterwards: 10 digits, "/" and 10 digits make 21
    // characters, cut to 20, so the diastolic loses its last digit.
    EXPECT_EQ(stored("HIS_PHICOB", "BP").toString(), "1234567890/123456789");
}

// Selecting the abstract takes the diagnoses of the admission the editor
// opened, whatever row the list has moved to; an empty diagnosis keeps what
// was typed.
TEST_F(CompanionDocuments, TheAbstractTakesTheOpenAdmissionsDiagnoses) {
    const qint64 other = ui.admit("SANTOS", {{"ADMITINGDIAGNOSIS", "OTHER PATIENT"},
                                             {"PRINCIPALDIAGNOSIS", "OTHER PATIENT"}});
    open({{"ADMITINGDIAGNOSIS", "PNEUMONIA"}, {"PRINCIPALDIAGNOSIS", ""}});
    // The browse list is moved to the other admission, but the abstract must still be built for
    // the admission the editor opened, and none may be created for the other one.
    ASSERT_TRUE(ui.dm.brw_IpdList->locate("ID", other)) << "the list moves on";
    press(documents::MedicalAbstract);
    EXPECT_EQ(stored("HIS_PHICMEDABSTRACT", "IMPRESSION").toString(), "PNEUMONIA");
    EXPECT_EQ(
        ui.hospital.scalar("SELECT COUNT(*) FROM HIS_PHICMEDABSTRACT WHERE HOSPRECID = ?", {other})
            .toInt(),
        0);
    type(box(Tf_RFA::MedicalAbstract, "FINALDIAGNOSIS"), "COMMUNITY ACQUIRED PNEUMONIA");
    type(box(Tf_RFA::MedicalAbstract, "IMPRESSION"), " LOW RISK");
    // Leaving for the CF4 and selecting the abstract again re-applies the diagnoses. The empty
    // principal diagnosis leaves the typed final diagnosis alone. The non-empty admitting
    // diagnosis replaces the impression, including the typed " LOW RISK".
    press(documents::CF4);
    press(documents::MedicalAbstract);
    EXPECT_EQ(stored("HIS_PHICMEDABSTRACT", "FINALDIAGNOSIS").toString(),
              "COMMUNITY ACQUIRED PNEUMONIA")
        << "an empty principal diagnosis wipes nothing";
    EXPECT_EQ(stored("HIS_PHICMEDABSTRACT", "IMPRESSION").toString(), "PNEUMONIA")
        << "the admitting diagnosis replaces the impression";
}

// The abstract's medication is the drug record, when it has rows; without
// any it keeps what was typed.
TEST_F(CompanionDocuments, TheAbstractsMedicationComesFromTheDrugRecord) {
    open();
    press(documents::MedicalAbstract);
    type(box(Tf_RFA::MedicalAbstract, "MEDICATION"), "NONE GIVEN");
    ui.messages.answerNext(true);
    copyButton(Tf_RFA::MedicalAbstract)->click();
    // No drug rows exist, so the copy keeps the typed medication. This copy's confirmation is not
    // taken, so it is still queued at the later take.
    EXPECT_EQ(stored("HIS_PHICMEDABSTRACT", "MEDICATION").toString(), "NONE GIVEN");

    MemTable& drugs = *ui.dm.tb_Drugs;
    for (const char* generic : {"PARACETAMOL", "AMOXICILLIN"}) {
        drugs.append();
        drugs.setValue("GENERICDESCRIPTION", generic);
        drugs.setValue("QTY", 10);
        drugs.setValue("FORMDESCRIPTION", "capsule");
        drugs.setValue("DOSAGE", "500mg");
        drugs.setValue("FREQ", "q6");
        drugs.setValue("ROUTE", "oral");
        drugs.post();
    }
    ui.messages.answerNext(true);
    copyButton(Tf_RFA::MedicalAbstract)->click();
    // Two confirmations: the earlier copy's and this one's. Each drug row becomes one upper-cased
    // line: generic name, quantity, form with "(S)", then dosage, frequency and route separated by
    // commas.
    EXPECT_EQ(ui.messages.take().size(), 2);
    EXPECT_EQ(stored("HIS_PHICMEDABSTRACT", "MEDICATION").toString(),
              "PARACETAMOL 10 CAPSULE(S), 500MG, Q6, ORAL\n"
              "AMOXICILLIN 10 CAPSULE(S), 500MG, Q6, ORAL\n");
    // The copy walks the drug table, and afterwards the cursor must be back on row 0.
    EXPECT_EQ(drugs.currentRow(), 0) << "the drug record back on its first row";
}

TEST_F(CompanionDocuments, TheClinicalRecordTakesTheChiefComplaintUnlessEmpty) {
    open({{"CHIEFCOMPLAINT", "COUGH"}});
    press(documents::ClinicalRecord);
    // Creating the clinical record copies the admission's chief complaint and ties the row to the
    // opened admission.
    EXPECT_EQ(stored("HIS_PHICPCR", "CHIEFCOMP").toString(), "COUGH");
    EXPECT_EQ(AdmissionId::fromValue(stored("HIS_PHICPCR", "HOSPRECID")), AdmissionId(admission));

    press(documents::CF4);
    // After the CF4's chief complaint is cleared, selecting the record again must not overwrite
    // the stored "COUGH" with the empty text. The typed " AND COLDS" is appended and saved by
    // Alt+S.
    ui.editor.reasonPage->mmoChiefComplaint->selectAll();
    ui.editor.reasonPage->mmoChiefComplaint->clear();
    press(documents::ClinicalRecord);
    type(box(Tf_RFA::ClinicalRecordI, "CHIEFCOMP"), " AND COLDS");
    saveByKey();
    press(documents::ClinicalRecord);
    EXPECT_EQ(stored("HIS_PHICPCR", "CHIEFCOMP").toString(), "COUGH AND COLDS");
    EXPECT_EQ(ui.messages.take(), QStringList{"information: Updated successfully"});
}

// The first page change after selecting stores the page's edits; a look
// stores nothing; what is typed after it waits for "&Save" and is dropped
// on closing.
TEST_F(CompanionDocuments, PageChangesStoreOnlyWhatChanged) {
    open();
    press(documents::ClinicalRecord);
    // Changing pages with nothing edited leaves the updater stamp null.
    editor().cxPageControl1->setCurrentIndex(Tf_RFA::ClinicalRecordII);
    EXPECT_TRUE(stored("HIS_PHICPCR", "UPDATEDBY").isNull()) << "only looked";

    press(documents::ClinicalRecord);
    type(box(Tf_RFA::ClinicalRecordI, "FAMHISTORY"), "HYPERTENSION");
    editor().cxPageControl1->setCurrentIndex(Tf_RFA::ClinicalRecordII);
    EXPECT_EQ(stored("HIS_PHICPCR", "FAMHISTORY").toString(), "HYPERTENSION");
    EXPECT_EQ(stored("HIS_PHICPCR", "UPDATEDBY").toInt(), 7);
    const QVariant stamped = stored("HIS_PHICPCR", "UPDATEDDATETIME");
    type(box(Tf_RFA::ClinicalRecordII, "NOI"), "FELL FROM A TREE");
    editor().cxPageControl1->setCurrentIndex(Tf_RFA::ClinicalRecordI);
    editor().close();
    EXPECT_TRUE(stored("HIS_PHICPCR", "NOI").toString().isEmpty()) << "not saved";
    EXPECT_EQ(stored("HIS_PHICPCR", "UPDATEDDATETIME"), stamped);
    EXPECT_EQ(ui.messages.take(), QStringList{});
}

// Alt+S stores what was typed last, with the focus still in its box.
TEST_F(CompanionDocuments, SaveStoresTheLastFieldTyped) {
    open();
    press(documents::ObHistory);
    QLineEdit* year = box<QLineEdit>(Tf_RFA::ObHistory, "YEAR1");
    // The year box keeps only digits, up to four: "2019x5" loses the "x" and the "5" that would be
    // a fifth digit.
    type(year, "2019x5");
    EXPECT_EQ(year->text(), "2019") << "four digits";
    type(box<QLineEdit>(Tf_RFA::ObHistory, "SKIN"), "pale");
    saveByKey();
    EXPECT_EQ(ui.messages.take(), QStringList{"information: Updated successfully"});
    EXPECT_EQ(stored("HIS_PHICOB", "YEAR1").toInt(), 2019);
    EXPECT_EQ(stored("HIS_PHICOB", "SKIN").toString(), "PALE") << "in capitals";
    // Clearing the year and saving again must store NULL, not 0.
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    saveByKey();
    ui.messages.take();
    EXPECT_TRUE(stored("HIS_PHICOB", "YEAR1").isNull()) << "empty is null, not 0";
}

// Every box of the pages takes at most its column's width.
TEST_F(CompanionDocuments, EveryBoxTakesAtMostItsColumnsWidth) {
    struct Case {
        int page;
        Dataset* document;
    } cases[] = {
        {Tf_RFA::DischargeSummary, ui.dm.qry_DisSum}, {Tf_RFA::ObHistory, ui.dm.qry_OB},
        {Tf_RFA::MedicalAbstract, ui.dm.qry_MedAbs},  {Tf_RFA::ClinicalRecordI, ui.dm.qry_PCR},
        {Tf_RFA::ClinicalRecordII, ui.dm.qry_PCR},
    };
    open();
    const QString pasted(2500, QLatin1Char('A'));
    int boxes = 0;
    for (const Case& c : cases) {
        for (QLineEdit* line : editor().pages.at(c.page)->findChildren<QLineEdit*>()) {
            // The YEAR boxes are skipped here because their four-digit limit is tested on its own.
            if (line->objectName().startsWith("YEAR"))
                continue;
            SCOPED_TRACE(line->objectName().toStdString());
            const int width = c.document->fieldWidth(line->objectName());
            ASSERT_GT(width, 0);
            // Pasting 2500 characters must leave exactly the column's width in both the box and
            // the dataset.
            line->insert(pasted);
            EXPECT_EQ(line->text().size(), width);
            EXPECT_EQ(c.document->text(line->objectName()).size(), width);
            ++boxes;
        }
        for (QPlainTextEdit* memo : editor().pages.at(c.page)->findChildren<QPlainTextEdit*>()) {
            if (memo->objectName() == "CHIEFCOMPLAINT")
                continue; // the admission's, as the CF4 page has it
            SCOPED_TRACE(memo->objectName().toStdString());
            const int width = c.document->fieldWidth(memo->objectName());
            memo->insertPlainText(pasted);
            // A memo whose dataset field reports no positive width keeps the whole paste.
            EXPECT_EQ(memo->toPlainText().size(), width > 0 ? width : pasted.size());
            ++boxes;
        }
    }
    // The total counts every checked line box and memo on the five pages, so a box added or left
    // unchecked changes the count.
    EXPECT_EQ(boxes, 73) << "every box of the five pages";
    ui.messages.take();
}

// Tab goes along one earlier pregnancy of the OB history, then to the next.
TEST_F(CompanionDocuments, TabGoesAlongAPregnancyThenToTheNext) {
    open();
    press(documents::ObHistory);
    QApplication::setActiveWindow(&editor());
    box<QLineEdit>(Tf_RFA::ObHistory, "COMPLICATIONS4")->setFocus();
    QStringList visited;
    // Six Tab presses from the fourth pregnancy's last box must cross all six boxes of the fifth
    // pregnancy in order.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"YEAR5", "PLACEOFCONF5", "AOG5", "MANNEROFDEL5",
                                    "PRESENTATION5", "COMPLICATIONS5"}));
}

// The discharge summary's stamp is the server's time read by the store, not
// the time of the summary's last save.
TEST_F(CompanionDocuments, EachStoreReadsTheServerTimeAnew) {
    open();
    press(documents::DischargeSummary);
    int reads = 0;
    // Each reset of the server-time dataset counts as one read. A positive count after the copy
    // shows that the store queried the server time again.
    QObject::connect(ui.dm.brw_ServerDateTime, &Dataset::reset, [&reads] { ++reads; });
    ui.messages.answerNext(true);
    copyButton(Tf_RFA::DischargeSummary)->click();
    ui.messages.take();
    EXPECT_GT(reads, 0);
    EXPECT_FALSE(stored("HIS_PHICDISCHARGESUMMARY", "UPDATEDDATETIME").isNull());
}

// After posting, the companion documents stay editable; only the chief
// complaint, which is the CF4's, is read-only.
TEST_F(CompanionDocuments, APostedSummaryLeavesTheDocumentsEditable) {
    // The summary is marked CF4POSTED. Only the chief complaint becomes read-only; the history box
    // can still be typed in and saved, and it is stored in capitals.
    open({{"CHIEFCOMPLAINT", "COUGH"}}, {{"CF4POSTED", "Y"}});
    press(documents::DischargeSummary);
    EXPECT_TRUE(box(Tf_RFA::DischargeSummary, "CHIEFCOMPLAINT")->isReadOnly());
    QPlainTextEdit* history = box(Tf_RFA::DischargeSummary, "BRIEFCLINICALHISTORY");
    EXPECT_FALSE(history->isReadOnly());
    EXPECT_TRUE(history->isEnabled());
    type(history, "fever");
    editor().btnSave->click();
    EXPECT_EQ(ui.messages.take(), QStringList{"information: Saved successfully"});
    EXPECT_EQ(stored("HIS_PHICDISCHARGESUMMARY", "BRIEFCLINICALHISTORY").toString(), "FEVER");

    press(documents::ClinicalRecord);
    EXPECT_FALSE(box(Tf_RFA::ClinicalRecordI, "FAMHISTORY")->isReadOnly());
}

TEST_F(CompanionDocuments, AnUnpostedSummaryLeavesTheChiefComplaintEditable) {
    open({{"CHIEFCOMPLAINT", "COUGH"}});
    press(documents::DischargeSummary);
    QPlainTextEdit* complaint = box(Tf_RFA::DischargeSummary, "CHIEFCOMPLAINT");
    EXPECT_FALSE(complaint->isReadOnly());
    type(complaint, " AND COLDS");
    // Without a posted summary, the complaint typed on the discharge summary page is stored to the
    // admission's HIS_HOSPITALRECORD row when the CF4 is selected.
    press(documents::CF4);
    EXPECT_EQ(ui.hospital
                  .scalar("SELECT CHIEFCOMPLAINT FROM HIS_HOSPITALRECORD WHERE ID = ?", {admission})
                  .toString(),
              "COUGH AND COLDS");
}

// A store the database refuses: the error box, nothing of it written, the
// page keeps what was typed, and the next "&Save" stores it.
TEST_F(CompanionDocuments, ARefusedStoreKeepsTheEditsForTheNextSave) {
    struct Case {
        int code;
        int page;
        const char* table;
        const char* column;
    } cases[] = {
        {documents::DischargeSummary, Tf_RFA::DischargeSummary, "HIS_PHICDISCHARGESUMMARY",
         "PERTINENTLABFINDINGS"},
        {documents::ObHistory, Tf_RFA::ObHistory, "HIS_PHICOB", "PRENATALHISTORY"},
        {documents::MedicalAbstract, Tf_RFA::MedicalAbstract, "HIS_PHICMEDABSTRACT",
         "RECOMMENDATION"},
        {documents::ClinicalRecord, Tf_RFA::ClinicalRecordI, "HIS_PHICPCR", "IMMUNIZATIONS"},
        {documents::ClinicalRecord, Tf_RFA::ClinicalRecordII, "HIS_PHICPCR", "PAINASSESS"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        press(c.code);
        editor().cxPageControl1->setCurrentIndex(c.page);
        // The trigger is created after pressing the button, so creating the document is
        // unaffected, and it aborts every later update of the table. Each case drops it again, so
        // the next case can create it under the same name.
        ui.hospital.db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN "
                                             "SELECT RAISE(ABORT, 'document locked'); END")
                                  .arg(c.table));
        QPlainTextEdit* memo = box(c.page, c.column);
        type(memo, "NOTED");
        editor().btnSave->click();
        QStringList boxes = ui.messages.take();
        // A refused save shows the success box and then the error box. The column stays null while
        // the memo keeps "NOTED", and the next save after the trigger is gone stores it.
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes.at(0), "information: Updated successfully");
        EXPECT_TRUE(test::isErrorBox(boxes.at(1), "document locked")) << boxes.at(1).toStdString();
        EXPECT_TRUE(stored(c.table, c.column).isNull());
        EXPECT_EQ(memo->toPlainText(), "NOTED");

        ui.hospital.db().exec("DROP TRIGGER refuse");
        editor().btnSave->click();
        EXPECT_EQ(ui.messages.take(), QStringList{"information: Updated successfully"});
        EXPECT_EQ(stored(c.table, c.column).toString(), "NOTED");
    }
}

TEST_F(CompanionDocuments, ARefusedCopyKeepsTheDocumentAsItWas) {
    open({}, {{"HISTORYOFPRESENTILLNESS", "3 DAYS FEVER"}});
    press(documents::MedicalAbstract);
    type(box(Tf_RFA::MedicalAbstract, "PATPROCEDURE"), "NONE");
    ui.hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_PHICMEDABSTRACT BEGIN "
                          "SELECT RAISE(ABORT, 'document locked'); END");
    ui.messages.answerNext(true);
    copyButton(Tf_RFA::MedicalAbstract)->click();
    QStringList boxes = ui.messages.take();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(test::isErrorBox(boxes.at(1), "document locked"));
    // The refused copy writes neither the copied history nor the typed procedure, and the box
    // still shows "NONE". Once the trigger is dropped, selecting the document stores both the
    // copied and the typed text.
    EXPECT_TRUE(stored("HIS_PHICMEDABSTRACT", "BRIEFHISTORY").isNull());
    EXPECT_TRUE(stored("HIS_PHICMEDABSTRACT", "PATPROCEDURE").isNull());
    EXPECT_EQ(box(Tf_RFA::MedicalAbstract, "PATPROCEDURE")->toPlainText(), "NONE");

    ui.hospital.db().exec("DROP TRIGGER refuse");
    press(documents::MedicalAbstract);
    EXPECT_EQ(stored("HIS_PHICMEDABSTRACT", "BRIEFHISTORY").toString(), "3 DAYS FEVER");
    EXPECT_EQ(stored("HIS_PHICMEDABSTRACT", "PATPROCEDURE").toString(), "NONE");
}

} // namespace

namespace {

// Without a database no admission can be open; each page's copy button and
// each document button still answer with an error box.
TEST(CompanionDocumentsAlone, WithoutADatabaseAnErrorBox) {
    Tdm_1 unconnected;
    test::ScriptedMessages messages;
    Session session;
    FixedClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 0))};
    // The data module is never connected, and the clock is fixed.
    EditorAssembly assembly(unconnected, messages, session, clock, {}, {}, {});
    Tf_RFA& editor = assembly.f_RFA;
    for (int page : {Tf_RFA::DischargeSummary, Tf_RFA::ObHistory, Tf_RFA::MedicalAbstract,
                     Tf_RFA::ClinicalRecordI}) {
        SCOPED_TRACE(page);
        // Each copy button first asks its question, answered Yes, and then shows the not-connected
        // error as the second message.
        messages.answerNext(true);
        editor.pages.at(page)->findChild<QPushButton*>()->click();
        const QStringList boxes = messages.take();
        ASSERT_EQ(boxes.size(), 2);
        EXPECT_EQ(boxes.at(1), "error: " + DatabaseError::notConnected().text());
    }
    // SaveForms still reports success and shows no message, because with no open admission there
    // is nothing to store.
    EXPECT_TRUE(editor.SaveForms(documents::ClinicalRecord)) << "nothing to store";
    EXPECT_EQ(messages.take(), QStringList{});
}

} // namespace
