// The referral form's and letter's printouts: the form's print row from the
// page as it stands, its diagnoses with their codes beside them, the letter
// as stored, its sections pushing each other down and what one sheet leaves
// off; every value in its place, on the laid-out sheet and in the PDF.
#include "data/DataModule.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/RefFormReport.h"
#include "forms/ReferralData.h"
#include "forms/ReportOutput.h"
#include "support/OpenEditor.h"
#include "support/PdfRaster.h"
#include "support/PdfWords.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace kiv;
using report::Face;
using report::Item;

namespace {

// The sheet's margin in mm. Places below are given inside it, and expectPlaces and the layout
// checks add it back.
constexpr qreal margin = 10.0;

// A printed value's place inside the margins, its face and size.
struct Place {
    const char* name;
    QRectF box;
    Face face;
    qreal points;
};

// For each place, expects exactly one item of that name on sheet 0. Its rect must be within 0.5 mm
// of the place shifted by the margin; for example, a place at (42.5, 30.0) must land at (52.5,
// 40.0). Face and point size must match exactly.
void expectPlaces(const report::Document& document, const QList<Place>& places) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const QList<Item> items = document.itemsNamed(0, QLatin1String(place.name));
        // ASSERT returns from the whole helper, so places listed after a missing or doubled one go
        // unchecked.
        ASSERT_EQ(items.size(), 1);
        const QRectF expected = place.box.translated(margin, margin);
        const QRectF& box = items[0].rect;
        EXPECT_NEAR(box.left(), expected.left(), 0.5);
        EXPECT_NEAR(box.top(), expected.top(), 0.5);
        EXPECT_NEAR(box.width(), expected.width(), 0.5);
        EXPECT_NEAR(box.height(), expected.height(), 0.5);
        EXPECT_EQ(items[0].style.font.face, place.face);
        EXPECT_DOUBLE_EQ(items[0].style.font.points, place.points);
    }
}

// The first word of `text` in the PDF, inside `box` (mm on the sheet).
const test::PdfWord* wordIn(const QList<test::PdfWord>& words, const QString& text,
                            const QRectF& box) {
    // A word counts as inside when its box's centre lies within the target box grown by 0.5 mm on
    // every side. The first match wins, so a word repeated in the box resolves to its first
    // occurrence.
    for (const test::PdfWord& word : words)
        if (word.text == text && box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(word.box.center()))
            return &word;
    return nullptr;
}

// Drives the editor through test::OpenEditor. Each test admits a patient, picks the form or the
// letter and prints. The print's items are read back by name from the last preview.
class ReferralPrint : public testing::Test {
protected:
    // Admits a patient with the given columns, defaulting the last name to "CRUZ", and opens the
    // admission in the editor. It then discards the messages opening produced, so later takes see
    // only the test's own.
    void open(const QVariantMap& columns = {}) {
        admission = ui.admit(columns.value("LASTNAME", "CRUZ").toString(), columns);
        ui.open(admission);
        ui.messages.take();
    }
    // Any code other than ReferralForm triggers the letter's action.
    void choose(int code) {
        (code == documents::ReferralForm ? ui.editor.actRefferalForm : ui.editor.actRefferalLetter)
            ->trigger();
    }
    // Finds a child of the given editor page by column name. It throws instead of returning null,
    // so a missing box ends the test with its name. Pass QPlainTextEdit for the memo boxes.
    template <class Box = QLineEdit> Box* box(int page, const char* column) const {
        Box* found = ui.editor.pages.at(page)->findChild<Box*>(column);
        if (!found)
            throw std::runtime_error(std::string("no box ") + column);
        return found;
    }
    // Memo boxes get the cursor moved to the end, so typed text is appended to what the box holds;
    // the letter test relies on this to add " TOMORROW" after the stored plans.
    void type(QWidget* box, const QString& text) {
        box->setFocus();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
            memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, text);
    }
    // Reads the first item of that name from the last preview's first sheet. "(not printed)" tells
    // an absent item apart from one printed empty.
    QString printed(const QString& name) const {
        const QList<Item> items = ui.previews.last().itemsNamed(0, name);
        return items.isEmpty() ? QStringLiteral("(not printed)") : items.first().text;
    }
    // Returns a null rect when no item of that name was printed.
    QRectF placed(const QString& name) const {
        const QList<Item> items = ui.previews.last().itemsNamed(0, name);
        return items.isEmpty() ? QRectF() : items.first().rect;
    }
    // Inserts a letter row for the current admission straight into the hospital database, with the
    // given columns added to HOSPRECID.
    void storeLetter(const QVariantMap& columns) {
        QVariantMap row{{"HOSPRECID", admission}};
        row.insert(columns);
        ui.hospital.insert("HIS_REFFERALLETTER", row);
    }

    // Mutable so the const helpers box, printed and placed can reach the previews and pages.
    mutable test::OpenEditor ui;
    qint64 admission = 0;
};

// ---- The referral form ----

const QList<Place> formPlaces = {
    {"db_tb_refForm.DATEOFREFFERAL", {42.5, 30.0, 53.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.TIMEOFREFFERAL", {133.0, 30.0, 51.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.HCINAME", {79.0, 42.0, 105.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.ACCREDITATIONNO", {75.0, 55.0, 109.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.ADDRESSOFHCI", {40.0, 67.0, 144.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.ATNDGPHYSICIAN", {82.0, 79.0, 102.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.PATIENTNAME", {39.3, 115.3, 62.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.DOB", {127.8, 115.0, 72.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.AGE", {176.0, 115.0, 8.7, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.ICD10CODE", {13.0, 125.0, 32.0, 52.0}, Face::Arial, 8.25},
    {"db_tb_refForm.DIAGNOSIS", {47.4, 124.9, 135.0, 52.0}, Face::Arial, 8.25},
    {"db_tb_refForm.REASONFORREFFERAL", {64.0, 180.6, 119.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.DATEOFRECEIPT", {41.0, 201.0, 57.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.TIMEOFRECEIPT", {131.9, 201.0, 52.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.RHCIHCI", {79.0, 213.0, 105.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.RHCIACCREDITATION", {75.0, 225.0, 109.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.RHCIADDRESSOFHCI", {40.0, 238.0, 144.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.RHCIRECEIVINGPHYSICIAN", {64.1, 250.0, 120.8, 4.3}, Face::Tahoma, 9.75},
    {"db_tb_refForm.RHCINURSEONDUTY", {55.0, 275.0, 130.8, 4.3}, Face::Tahoma, 9.75},
    // The patient-information section as drawn anew.
    {"Patient Information", {13.0, 110.0, 120.0, 5.0}, Face::Arial, 12},
    {"Patient Name:", {13.0, 115.5, 26.0, 4.3}, Face::Arial, 9.75},
    {"Date of Birth:", {102.9, 115.3, 24.6, 4.3}, Face::Arial, 9.75},
    {"Age:", {165.5, 115.2, 10.2, 4.3}, Face::Arial, 9.75},
    {"Reason for referral / transfer:", {13.0, 180.6, 50.8, 4.3}, Face::Arial, 9.75},
};

// The values as the page holds them, unsaved ones included: dates
// "mm/dd/yyyy", times "hh:nn AM/PM", null empty; each in its place.
TEST_F(ReferralPrint, TheFormPrintsThePagesValuesEachInItsPlace) {
    // The accented names check non-ASCII text both on the laid-out sheet and in the PDF. The
    // expected patient name reads "LAST, FIRST MIDDLE".
    open({{"LASTNAME", "PEÑA"},
          {"FIRSTNAME", "ÁNGEL"},
          {"MIDDLENAME", "ÉCIJA"},
          {"ATNDGPHYSNAME", "DR. REYES"},
          {"AGEYY", 34},
          {"DOB", QDateTime(QDate(1990, 1, 2), QTime(0, 0))}});
    choose(documents::ReferralForm);
    // The date, time and reason are set on qry_refForm without posting, and two boxes are only
    // typed into. The print must therefore read the page's unsaved state; the HIS_REFFERALFORM
    // count below confirms nothing was stored.
    ui.dm.qry_refForm->setValue("RFDATE", QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
    ui.dm.qry_refForm->setValue("RFTIME", QTime(14, 5));
    ui.dm.qry_refForm->setValue("PIREFERRALREASON", "FOR CT SCAN");
    type(box(Tf_RFA::ReferralForm, "RHCINURSE"), "NURSE ANA");
    type(box(Tf_RFA::ReferralForm, "RHCIHCI"), "REGIONAL HOSPITAL");

    // One sheet of 216 by 330 mm with 10 mm margins, and no warning for values that all fit.
    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 1);
    EXPECT_EQ(document.sheets[0].page.paper, QSizeF(216.0, 330.0));
    EXPECT_EQ(document.sheets[0].page.margins, QMarginsF(10, 10, 10, 10));
    EXPECT_TRUE(document.warnings.isEmpty());
    expectPlaces(document, formPlaces);
    // 14:05 prints "02:05 PM" and the date prints "03/12/2024". Receipt date and time and the
    // diagnosis, never set, print empty.
    const struct {
        const char* field;
        QString text;
    } values[] = {
        {"DATEOFREFFERAL", "03/12/2024"},
        {"TIMEOFREFFERAL", "02:05 PM"},
        {"PATIENTNAME", "PEÑA, ÁNGEL ÉCIJA"},
        {"DOB", "01/02/1990"},
        {"AGE", "34"},
        {"HCINAME", "ST. TEST GENERAL HOSPITAL"},
        {"ATNDGPHYSICIAN", "DR. REYES"},
        {"REASONFORREFFERAL", "FOR CT SCAN"},
        {"RHCIHCI", "REGIONAL HOSPITAL"},
        {"RHCINURSEONDUTY", "NURSE ANA"},
        {"DATEOFRECEIPT", ""},
        {"TIMEOFRECEIPT", ""},
        {"DIAGNOSIS", ""},
    };
    for (const auto& v : values)
        EXPECT_EQ(printed(QStringLiteral("db_tb_refForm.") + v.field), v.text) << v.field;
    EXPECT_EQ(ui.hospital.scalar("SELECT COUNT(*) FROM HIS_REFFERALFORM").toInt(), 0)
        << "printing stores nothing";

    // The words land in their boxes in the PDF too, the accents included.
    QTemporaryDir dir;
    const QString file = dir.filePath("refform.pdf");
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    // wordIn matches single words, so the first word of each value is looked up in that value's
    // box. fromUtf8 is needed because the literals are UTF-8 byte strings with accents.
    for (const auto& [name, word] : {std::pair{"db_tb_refForm.PATIENTNAME", "PEÑA,"},
                                     std::pair{"db_tb_refForm.DATEOFREFFERAL", "03/12/2024"},
                                     std::pair{"db_tb_refForm.DOB", "01/02/1990"},
                                     std::pair{"db_tb_refForm.RHCINURSEONDUTY", "NURSE"},
                                     std::pair{"db_tb_refForm.REASONFORREFFERAL", "FOR"}})
        EXPECT_NE(wordIn(words, QString::fromUtf8(word), placed(name)), nullptr) << name;
    // A label drawn by the report itself must also reach the PDF inside its own box.
    EXPECT_NE(wordIn(words, "Patient", placed("Patient Name:")), nullptr);
}

// Each code on the first line of its diagnosis, a diagnosis that wraps
// taking the code column's lines too; both lists under one empty line.
TEST_F(ReferralPrint, ThreeDiagnosesPrintWithTheirCodesBesideThem) {
    open();
    const QString wrapping =
        "ACUTE GASTROENTERITIS WITH MODERATE DEHYDRATION SECONDARY TO "
        "INFECTIOUS DIARRHEA OF PRESUMED VIRAL ORIGIN NOT ELSEWHERE CLASSIFIED";
    // Each diagnosis is stored as not cancelled, with the admission id given as a double in
    // HOSPITALRECORDID.
    const std::pair<QString, QString> entries[] = {
        {"J18.9", "PNEUMONIA"}, {"A09.0", wrapping}, {"I10", "ESSENTIAL HYPERTENSION"}};
    for (const auto& [code, description] : entries)
        ui.hospital.insert("HIS_ICDRECORD", {{"HOSPITALRECORDID", double(admission)},
                                             {"CODE", code},
                                             {"DESCRIPTION", description},
                                             {"CANCELLED", "N"}});
    choose(documents::ReferralForm);
    const report::Document& document = ui.print();
    EXPECT_EQ(ui.dm.qry_icdrecord->rowCount(), 3);
    // Each list starts with an empty line, and each entry is "\n " plus its text. Only the start
    // of the code list is checked, because after A09.0 it carries whatever lines keep I10 level
    // with its diagnosis.
    EXPECT_EQ(printed("db_tb_refForm.DIAGNOSIS"),
              "\n PNEUMONIA\n " + wrapping + "\n ESSENTIAL HYPERTENSION");
    EXPECT_TRUE(printed("db_tb_refForm.ICD10CODE").startsWith("\n J18.9\n A09.0\n"));
    EXPECT_EQ(document.warnings, QStringList{}) << "a wrapping diagnosis fits too";

    QTemporaryDir dir;
    const QString file = dir.filePath("refform.pdf");
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    const QRectF codes = placed("db_tb_refForm.ICD10CODE");
    const QRectF diagnoses = placed("db_tb_refForm.DIAGNOSIS");
    const struct {
        const char* code;
        const char* firstWord;
    } lines[] = {{"J18.9", "PNEUMONIA"}, {"A09.0", "ACUTE"}, {"I10", "ESSENTIAL"}};
    // previous starts at the code box's top. Each code must sit more than 2.5 mm below the one
    // above it and within 0.3 mm of its diagnosis's first word.
    qreal previous = codes.top();
    for (const auto& line : lines) {
        SCOPED_TRACE(line.code);
        const test::PdfWord* code = wordIn(words, line.code, codes);
        const test::PdfWord* diagnosis = wordIn(words, line.firstWord, diagnoses);
        ASSERT_NE(code, nullptr);
        ASSERT_NE(diagnosis, nullptr);
        EXPECT_NEAR(code->box.top(), diagnosis->box.top(), 0.3) << "beside its diagnosis";
        EXPECT_GT(code->box.top(), previous + 2.5) << "a line lower than the one above";
        previous = code->box.top();
    }
    const test::PdfWord* second = wordIn(words, "ACUTE", diagnoses);
    const test::PdfWord* third = wordIn(words, "ESSENTIAL", diagnoses);
    // The step from the second diagnosis to the third exceeds 5 mm, twice the single-line step
    // required above, so the long description took more than one line.
    EXPECT_GT(third->box.top() - second->box.top(), 5.0) << "the second diagnosis wraps";
}

// The form's boxes keep their size: a list of diagnoses longer than its box
// is cut at its foot, codes and diagnoses alike, a value longer than its
// line at the line's end, and the preview names them by the form's labels.
TEST_F(ReferralPrint, BoxesThatCutTheirTextsAreNamed) {
    // Fourteen diagnoses fill the box without warning, while fifteen overrun it. An address
    // repeated twice overruns its one line. Warnings name fields by the form's labels, saying "its
    // end" for one field and "the end of each" for several.
    struct Case {
        const char* what;
        int diagnoses;
        QString address;
        QStringList warnings;
    } cases[] = {
        {"a list that fills the box", 14, "CEBU CITY", {}},
        {"a list longer than the box",
         15,
         "CEBU CITY",
         {"The referral form cuts ICD Code and Diagnosis: the end of each will not print. Shorten "
          "them and print again."}},
        {"an address longer than its line",
         1,
         QString("PUROK 5, BARANGAY SAN ISIDRO, MUNICIPALITY OF TALISAY, ").repeated(2),
         {"The referral form cuts Address of HCI (receiving): its end will not print. Shorten it "
          "and print again."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closing the editor and opening a new admission for each case keeps earlier cases'
        // diagnoses out of this print.
        ui.editor.close();
        open();
        for (int n = 1; n <= c.diagnoses; ++n)
            ui.hospital.insert("HIS_ICDRECORD", {{"HOSPITALRECORDID", double(admission)},
                                                 {"CODE", QStringLiteral("J%1.0").arg(n)},
                                                 {"DESCRIPTION", "PNEUMONIA"},
                                                 {"CANCELLED", "N"}});
        choose(documents::ReferralForm);
        // The text typed into RHCCIADDRESS is the value the warning names as Address of HCI
        // (receiving).
        type(box(Tf_RFA::ReferralForm, "RHCCIADDRESS"), c.address);
        EXPECT_EQ(ui.print().warnings, c.warnings);
    }
}

// A scan of the form prints under the values, stretched so its blank top is
// cut off; its patient-information section is covered and drawn anew.
TEST(ReferralFormPicture, IsCoveredWhereThePatientSectionIsDrawnAnew) {
    // A solid black image stands for the scan, so every dark pixel on the rendered page must come
    // from it.
    QTemporaryDir dir;
    const QString picture = dir.filePath("refform.png");
    QImage black(229, 385, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(picture));
    // A RefFormData with one posted row feeds refFormReport directly, without the editor, with the
    // picture path passed as referralForm.
    RefFormData data;
    data.tb_refForm.open();
    data.tb_refForm.append();
    data.tb_refForm.setValue("PATIENTNAME", "CRUZ, JUAN");
    data.tb_refForm.post();

    const report::Document document = refFormReport(data, {.referralForm = picture});
    const QList<Item>& items = document.sheets[0].items;
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0].kind, Item::Kind::Image);
    // The image comes first, at negative offsets, so it reaches past the sheet's edges. The cover
    // comes second and hides the part of the scan under the patient section redrawn above it.
    EXPECT_EQ(items[0].rect, QRectF(-5.1, -47.0, 229.0, 385.0));
    EXPECT_EQ(items[1].kind, Item::Kind::Cover);
    EXPECT_EQ(items[1].rect, QRectF(22.5, 118.7, 183.9, 74.7));
    for (const char* drawn : {"Patient Information", "Patient Name:", "db_tb_refForm.PATIENTNAME"})
        EXPECT_EQ(document.itemsNamed(0, drawn).size(), 1) << drawn;
    // Labels outside the patient section are not drawn, because the scan carries them.
    EXPECT_TRUE(document.itemsNamed(0, "Date of Referral:").isEmpty())
        << "the picture has the rest of the form";
    expectPlaces(document, formPlaces);

    // pixelsOf gets the same scale argument as printedPages, so boxes given in mm map onto the
    // rendered image. A box under the cover must hold no dark pixel, and one outside it must be
    // dark everywhere.
    const QList<QImage> pages = test::printedPages(document, 50);
    ASSERT_EQ(pages.size(), 1);
    const QRect covered = test::pixelsOf({130.0, 150.0, 40.0, 20.0}, 50);
    const QRect uncovered = test::pixelsOf({60.0, 60.0, 40.0, 20.0}, 50);
    EXPECT_EQ(test::darkPixels(pages[0], covered), 0);
    EXPECT_EQ(test::darkPixels(pages[0], uncovered), uncovered.width() * uncovered.height());
}

// ---- The referral letter ----

const QList<Place> letterPlaces = {
    {"db_refLetter.REFFEREDTO", {23.0, 55.7, 129.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.REFFEREDDATE", {164.3, 55.7, 33.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.REFFEREDADDRESS", {23.0, 61.9, 173.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.PATIENTNAME", {28.1, 71.4, 124.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.HOSPNO", {169.6, 70.4, 26.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.ADDRESS", {23.0, 77.7, 172.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.OCCUPATION", {24.7, 83.7, 33.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.SEX", {68.6, 83.9, 13.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.AGE", {91.1, 83.7, 5.0, 4.0}, Face::Tahoma, 8.25},
    {"REFFERED TO:", {0.0, 55.9, 23.0, 4.0}, Face::Tahoma, 8.25},
    {"DATE:", {154.0, 55.9, 10.3, 4.0}, Face::Tahoma, 8.25},
    {"PATIENT'S NAME:", {0.0, 70.7, 28.1, 4.0}, Face::Tahoma, 8.25},
    {"HOSP NO.", {153.0, 70.7, 16.6, 4.0}, Face::Tahoma, 8.25},
    {"OCCUPATION:", {0.1, 82.9, 24.6, 4.0}, Face::Tahoma, 8.25},
    {"SEX:", {59.6, 83.2, 9.0, 4.0}, Face::Tahoma, 8.25},
    {"AGE:", {82.2, 83.2, 8.9, 4.0}, Face::Tahoma, 8.25},
    {"REFFERAL LETTER", {0.0, 48.8, 196.0, 5.0}, Face::Tahoma, 11.25},
    {"HISTORY OF PRESENT ILLNESS:", {0.0, 90.3, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.HISTORYOFPRESENTILLNESS", {0.0, 95.3, 194.0, 7.0}, Face::Tahoma, 6.75},
    {"PHYSICAL EXAMINATION:", {0.0, 103.9, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.PHYSICALEXAMINATION", {0.0, 108.9, 194.0, 20.0}, Face::Tahoma, 6.75},
    {"COURSE IN THE WARD:", {0.0, 130.2, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.COURSEINTHEWARD", {0.0, 135.7, 194.0, 16.0}, Face::Tahoma, 6.75},
    {"MEDICINE GIVEN:", {0.0, 153.1, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.MEDICATIONGIVEN", {0.0, 157.9, 194.0, 16.0}, Face::Tahoma, 6.75},
    {"LABORATORY EXAMINATION:", {0.0, 176.5, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.LABORATORYEXAMINATION", {0.0, 182.4, 194.0, 16.0}, Face::Tahoma, 6.75},
    {"FINAL DIAGNOSIS", {0.0, 200.2, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.FINALDIAGNOSIS", {0.0, 206.3, 194.0, 13.0}, Face::Tahoma, 6.75},
    {"LATEST PHYSICAL EXAMINATION", {0.0, 221.1, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.LATESTPHYSICALEXAMINATION", {0.0, 226.9, 194.0, 14.0}, Face::Tahoma, 6.75},
    {"PLANS:", {0.0, 242.4, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.PLANS", {0.0, 248.3, 194.0, 10.0}, Face::Tahoma, 6.75},
    {"REASON FOR REFFERAL:", {0.0, 259.0, 194.0, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.REASONFORREFFERAL", {0.0, 264.9, 194.0, 6.0}, Face::Tahoma, 6.75},
    {"db_refLetter.MEDICALDIRECTOR", {28.6, 274.6, 54.4, 4.0}, Face::Tahoma, 8.25},
    {"db_refLetter.REFFEREDBY", {141.3, 274.6, 51.7, 4.0}, Face::Tahoma, 8.25},
};

// The letter as stored prints in its places; what the page holds unsaved,
// typed or copied from the CF4, does not.
TEST_F(ReferralPrint, TheLetterPrintsAsStoredEachValueInItsPlace) {
    // The patient is admitted directly, rather than through open(), so the letter and the CF4 row
    // can be stored with its id before the editor opens it.
    admission = ui.admit("PEÑA", {{"FIRSTNAME", "ÁNGEL"}});
    storeLetter({{"REFFEREDTO", "DR. ÁLVAREZ"},
                 {"REFFEREDDATE", QDateTime(QDate(2024, 3, 14), QTime(0, 0))},
                 {"PATIENTNAME", "PEÑA, ÁNGEL PAZ"},
                 {"HOSPNO", QString::number(admission)},
                 {"AGE", 34},
                 {"SEX", "MALE"},
                 {"COURSEINTHEWARD", "STABLE"},
                 {"PLANS", "FOR CT SCAN"},
                 {"MEDICALDIRECTOR", "DR. DIRECTOR"},
                 {"REFFEREDBY", "DR. SEVEN"}});
    // A CF4 row with a present illness for this admission. After the page's button is clicked
    // below, qry_refLetter holds its text, yet the print must not show it.
    ui.hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(admission)},
                                       {"HISTORYOFPRESENTILLNESS", "3 DAYS FEVER"}});
    ui.open(admission);
    ui.messages.take();
    choose(documents::ReferralLetter);
    // " TOMORROW" is appended in the box but never saved.
    type(box<QPlainTextEdit>(Tf_RFA::ReferralLetter, "PLANS"), " TOMORROW");
    // The next message is answered yes before the letter page's first push button is clicked. The
    // ASSERT then checks that qry_refLetter holds the CF4's history.
    ui.messages.answerNext(true);
    ui.editor.pages.at(Tf_RFA::ReferralLetter)->findChild<QPushButton*>()->click();
    ui.messages.take();
    ASSERT_EQ(ui.dm.qry_refLetter->text("HISTORYOFPRESENTILLNESS"), "3 DAYS FEVER");

    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 1);
    EXPECT_EQ(document.sheets[0].page.paper, QSizeF(216.0, 330.0));
    EXPECT_EQ(document.sheets[0].page.margins, QMarginsF(10, 10, 10, 10));
    EXPECT_TRUE(document.warnings.isEmpty());
    expectPlaces(document, letterPlaces);
    // Printed values come from the stored letter: the plans without the typed words, and an empty
    // history despite the copy.
    EXPECT_EQ(printed("db_refLetter.PLANS"), "FOR CT SCAN") << "the typed words are not stored";
    EXPECT_EQ(printed("db_refLetter.HISTORYOFPRESENTILLNESS"), "") << "nor is the copy";
    EXPECT_EQ(printed("db_refLetter.REFFEREDDATE"), "03/14/2024");
    EXPECT_EQ(printed("db_refLetter.AGE"), "34");
    // The letterhead's hospital name comes from db_HCI, not from the letter row.
    EXPECT_EQ(printed("db_HCI.HOSPITAL"), "ST. TEST GENERAL HOSPITAL") << "the letterhead";
    EXPECT_EQ(box<QPlainTextEdit>(Tf_RFA::ReferralLetter, "PLANS")->toPlainText(),
              "FOR CT SCAN TOMORROW")
        << "the page keeps what was typed";

    QTemporaryDir dir;
    const QString file = dir.filePath("refletter.pdf");
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    // Accented and plain words of the stored letter must reach the PDF inside their boxes.
    for (const auto& [name, word] : {std::pair{"db_refLetter.PATIENTNAME", "PEÑA,"},
                                     std::pair{"db_refLetter.REFFEREDTO", "ÁLVAREZ"},
                                     std::pair{"db_refLetter.REFFEREDDATE", "03/14/2024"},
                                     std::pair{"db_refLetter.COURSEINTHEWARD", "STABLE"},
                                     std::pair{"db_refLetter.REFFEREDBY", "DR."}})
        EXPECT_NE(wordIn(words, QString::fromUtf8(word), placed(name)), nullptr) << name;
}

// With no stored letter, every db_refLetter field prints empty while the labels and headings print
// their own names. The name typed into the REFFEREDTO box still does not print.
TEST_F(ReferralPrint, WithoutAStoredLetterTheHeadingsAndLabelsPrintEmpty) {
    open();
    choose(documents::ReferralLetter);
    type(box(Tf_RFA::ReferralLetter, "REFFEREDTO"), "DR. TYPED");
    const report::Document& document = ui.print();
    EXPECT_TRUE(document.warnings.isEmpty());
    expectPlaces(document, letterPlaces);
    for (const Place& place : letterPlaces) {
        const QString name = QLatin1String(place.name);
        // Labels and headings are items named by their own text, so for them printed(name) equals
        // name. Fields print a null QString.
        EXPECT_EQ(printed(name), name.startsWith("db_refLetter.") ? QString() : name);
    }
    for (const char* caption : {"NOTED BY:               MEDICAL DIRECTOR",
                                "REFFERED BY:      ATTENDING/RESIDENT PHYSICIAN"})
        EXPECT_EQ(printed(caption), caption);
}

// A section that grows pushes the sections and signatures below it down;
// what is pushed past the sheet's foot does not print, and the user is
// told what.
TEST_F(ReferralPrint, ALongSectionPushesTheRestDownAndWhatPassesTheFootIsNamed) {
    const auto lines = [](int count) {
        QStringList all;
        for (int line = 1; line <= count; ++line)
            all << QStringLiteral("03/%1/2024 - PARACETAMOL 500 MG").arg(line % 28 + 1);
        return all.join('\n');
    };
    // Ten lines grow the course, but everything fits. Eighteen lines push the signatures past the
    // foot. Ninety lines run the course itself past the foot, so every section after it is named
    // as cut along with the signatures.
    const struct {
        const char* what;
        int lines;
        QString warning;
    } cases[] = {
        {"grows and fits", 10, {}},
        {"pushes the signatures off", 18,
         "The referral letter does not fit on one sheet: the signatures will not print. Shorten "
         "it and print again."},
        {"runs past the foot itself", 90,
         "The referral letter does not fit on one sheet: the end of COURSE IN THE WARD, MEDICINE "
         "GIVEN, LABORATORY EXAMINATION, FINAL DIAGNOSIS, LATEST PHYSICAL EXAMINATION, PLANS, "
         "REASON FOR REFFERAL and the signatures will not print. Shorten it and print again."},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the table leaves exactly one stored letter per case.
        ui.hospital.db().exec("DELETE FROM HIS_REFFERALLETTER");
        storeLetter({{"COURSEINTHEWARD", lines(c.lines)},
                     {"PLANS", "FOR CT SCAN"},
                     {"REFFEREDBY", "DR. SEVEN"}});
        choose(documents::ReferralLetter);
        const report::Document& document = ui.print();
        EXPECT_EQ(document.warnings, c.warning.isEmpty() ? QStringList{} : QStringList{c.warning});
        const QRectF course = placed("db_refLetter.COURSEINTHEWARD");
        // Sections above the course keep their places from the list: 135.7 and 130.2 mm plus the
        // margin.
        EXPECT_NEAR(course.top(), margin + 135.7, 0.01) << "what is above stays";
        EXPECT_NEAR(placed("COURSE IN THE WARD:").top(), margin + 130.2, 0.01);
        // grown is the course's height beyond its listed 16 mm, and every case expects more than 5
        // mm.
        const qreal grown = course.height() - 16.0;
        EXPECT_GT(grown, 5.0);
        if (c.lines == 90) {
            // 320 mm is the 330 mm sheet height less the 10 mm bottom margin, the foot where the
            // course is cut.
            EXPECT_NEAR(course.bottom(), 320.0, 3.0) << "cut at the foot";
            EXPECT_EQ(printed("PLANS:"), "(not printed)");
        } else {
            // Sections below the course move down by exactly the growth; for example, PLANS: lands
            // at 10 + 242.4 + grown. MEDICATIONGIVEN keeps its 16 mm, so only the course grew.
            EXPECT_NEAR(placed("PLANS:").top(), margin + 242.4 + grown, 0.01);
            EXPECT_NEAR(placed("db_refLetter.PLANS").top(), margin + 248.3 + grown, 0.01);
            EXPECT_NEAR(placed("db_refLetter.MEDICATIONGIVEN").height(), 16.0, 0.01);
        }
        // The signature prints only in the ten-line case. In the other two cases it is pushed past
        // the foot and not printed.
        EXPECT_EQ(document.itemsNamed(0, "db_refLetter.REFFEREDBY").size(), c.lines == 10 ? 1 : 0);
        if (c.lines == 10) {
            EXPECT_NEAR(placed("db_refLetter.REFFEREDBY").top(), margin + 274.6 + grown, 0.01);
        }
        // No item's bottom passes the 320 mm foot, allowing 1e-6 for rounding.
        for (const Item& item : document.sheets[0].items)
            EXPECT_LE(item.rect.bottom(), 320.0 + 1e-6) << item.name.toStdString();
    }
}

// The particulars keep their one line and cut what runs past it; the
// preview names them by their labels, beside a section that passes the foot.
TEST_F(ReferralPrint, LetterParticularsThatTheirLinesCutAreNamed) {
    // One copy fits the patient's address line in the first case, and three copies overrun it.
    const QString address = QString("PUROK 5, BARANGAY SAN ISIDRO, MUNICIPALITY OF TALISAY, ");
    // Eighteen course lines, the count that pushes the signatures off in the previous test.
    const QString course = QString("03/01/2024 - PARACETAMOL 500 MG\n").repeated(18);
    const struct {
        const char* what;
        QVariantMap letter;
        QStringList warnings;
    } cases[] = {
        {"particulars that fit",
         {{"PATIENTNAME", "DELA CRUZ, JUAN"}, {"ADDRESS", address}, {"AGE", 34}},
         {}},
        {"a long patient's address",
         {{"ADDRESS", address.repeated(3)}},
         {"The referral letter cuts ADDRESS (patient): its end will not print. Shorten it and "
          "print again."}},
        {"both addresses, the occupation and a course past the foot",
         {{"REFFEREDADDRESS", address.repeated(3)},
          {"ADDRESS", address.repeated(3)},
          {"OCCUPATION", "AGRICULTURAL EQUIPMENT TECHNICIAN"},
          {"COURSEINTHEWARD", course}},
         {"The referral letter does not fit on one sheet: the signatures will not print. Shorten "
          "it and print again.",
          "The referral letter cuts ADDRESS (referred to), ADDRESS (patient) and OCCUPATION: the "
          "end of each will not print. Shorten them and print again."}},
    };
    // The third case expects two warnings in order, the sheet warning first. The cut fields are
    // named top to bottom as their places lie: the referred-to address, the patient's address,
    // then the occupation.
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.hospital.db().exec("DELETE FROM HIS_REFFERALLETTER");
        storeLetter(c.letter);
        choose(documents::ReferralLetter);
        EXPECT_EQ(ui.print().warnings, c.warnings);
    }
}

} // namespace
