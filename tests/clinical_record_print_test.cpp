// The patient's clinical record printout: page 1 on one sheet whose
// histories push what is below them down (and a warning for what is pushed
// off it), page 2's physical examination in bands that flow onto further
// sheets, where every field prints.
#include "data/Cf4Items.h"
#include "data/DataModule.h"
#include "editor/Documents.h"
#include "forms/PcrData.h"
#include "forms/PcrReport.h"
#include "forms/ReportOutput.h"
#include "forms/report/Items.h"
#include "support/OpenEditor.h"
#include "support/PdfWords.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace kiv;
using report::Face;
using report::Item;

namespace {

// Default slack for every coordinate comparison, in millimetres; Place can widen only the vertical
// one.
constexpr double tolerance = 0.5; // mm

// Where a field is designed to print: its box's top-left, width and height
// (a height of 0 is not checked) and its font.
struct Place {
    // Item name as the report gives it: a caption's own text, or a field's "dataset.FIELD".
    QString name;
    // Expected box in millimetres; a zero width or height leaves that dimension unchecked.
    QRectF rect;
    Face face = Face::Tahoma;
    double points = 9.75;
    bool bold = false;
    // Vertical slack alone; e.g. 1.4 lets a field designed at 49.3 match a top anywhere from 47.9
    // to 50.7.
    double yTolerance = tolerance;
};

// Left and top are always compared, left with the fixed tolerance and top with the place's own;
// width and height only when the expected one is non-zero.
bool at(const Item& item, const Place& place) {
    const QRectF& got = item.rect;
    const QRectF& want = place.rect;
    return std::abs(got.left() - want.left()) <= tolerance &&
           std::abs(got.top() - want.top()) <= place.yTolerance &&
           (want.width() == 0 || std::abs(got.width() - want.width()) <= tolerance) &&
           (want.height() == 0 || std::abs(got.height() - want.height()) <= tolerance);
}

// Each place holds an item of its name, in its font (the first of several
// items of one name that stands there).
void expectPlaces(const report::Document& document, int sheet, const QList<Place>& places) {
    // An ASSERT fails out of this function, so the first missing place ends the check for the rest
    // of the list.
    for (const Place& place : places) {
        SCOPED_TRACE(place.name.toStdString());
        const QList<Item> items = document.itemsNamed(sheet, place.name);
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const Item& item) { return at(item, place); });
        // The failure reports how many items carry the name and the top of the first, or 0 when
        // there is none.
        ASSERT_NE(found, items.end()) << "not at its place; first of " << items.size() << " at "
                                      << (items.isEmpty() ? QRectF() : items[0].rect).top();
        // Marks and pictures have no font, so only text items have their face, size and weight
        // compared.
        if (found->kind != Item::Kind::Text)
            continue;
        EXPECT_EQ(found->style.font.face, place.face);
        EXPECT_DOUBLE_EQ(found->style.font.points, place.points);
        EXPECT_EQ(found->style.font.bold, place.bold);
    }
}

class ClinicalRecordPrint : public testing::Test {
protected:
    // Admits a patient, opens the admission in the editor and presses the clinical record's
    // document button; the button list is indexed from 0 while the document number starts at 1.
    // Messages raised on opening are taken so later checks start empty.
    void open(const QString& lastName = "CRUZ", const QVariantMap& more = {}) {
        admission = ui.admit(lastName, more);
        ui.open(admission);
        ui.editor.documentButtons.at(documents::ClinicalRecord - 1)->click();
        ui.messages.take();
    }
    // Writes straight into the open PCR query, which ui.print() then reads.
    void setRecord(const char* field, const QString& text) {
        ui.dm.qry_PCR->setValue(QLatin1String(field), text);
    }
    // Top of the first item of that name on the last preview, or -1 when none prints, which lets
    // EXPECT_NEAR(..., -1) check that something is absent.
    double top(int sheet, const QString& name) const {
        const QList<Item> items = ui.previews.last().itemsNamed(sheet, name);
        return items.isEmpty() ? -1 : items.first().rect.top();
    }
    // Every item of that name in order, so a field wrapped over several lines returns one entry
    // per line.
    QStringList texts(int sheet, const QString& name) const {
        QStringList all;
        for (const Item& item : ui.previews.last().itemsNamed(sheet, name))
            all << item.text;
        return all;
    }
    // Every check item of the summary ticked, so that every mark prints.
    void tickEverything() {
        for (const Cf4CheckItem& sign : signsAndSymptoms::signs())
            ui.dm.qry_RFA->setValue(sign.column, "Y");
        for (int system = 0; system < examSystemCount; ++system)
            for (const ExamItem& item : examSystem(system).boxes())
                ui.dm.qry_RFA->setValue(item.column, "Y");
    }
    // Numbered words joined by spaces: words(3, "WORD") gives "WORD1 WORD2 WORD3", and a count of
    // 0 gives an empty string.
    static QString words(int count, const QString& word) {
        QStringList all;
        for (int i = 1; i <= count; ++i)
            all << QStringLiteral("%1%2").arg(word).arg(i);
        return all.join(' ');
    }

    test::OpenEditor ui;
    qint64 admission = 0;
};

// Designed page 1 places at their heights when every history fits its single line, so nothing has
// been pushed down.
QList<Place> pageOnePlaces() {
    QList<Place> places = {
        {"PATIENT'S CLINICAL RECORD", {0, 34.3, 215.9, 0}, Face::Tahoma, 11.25, true},
        {"db_Patient.LASTNAME", {26.7, 49.3, 25.7, 4.3}, Face::Tahoma, 9.75, false, 1.4},
        {"db_Patient.FIRSTNAME", {73.4, 49.3, 27.7, 4.3}, Face::Tahoma, 9.75, false, 1.4},
        {"db_Patient.AGEYY", {109.1, 49.3, 8.1, 4.3}, Face::Tahoma, 9.75, false, 1.4},
        {"db_HospRec.GENDER", {127.0, 49.3, 8.8, 4.3}, Face::Tahoma, 9.75, false, 1.4},
        {"ds_Room.ROOM", {146.3, 49.3, 10.2, 4.3}, Face::Tahoma, 9.75, false, 1.4},
        {"db_IPD.ADMITTED", {182.6, 49.3, 22.4, 4.3}, Face::Tahoma, 9.75, false, 1.4},
        {"PAST MEDICAL HISTORY:", {10.0, 55.5, 0, 0}, Face::Tahoma, 8.25, true},
        {"db_PCR.PASTMEDHISTORY", {10.0, 62.0, 195.0, 0}},
        {"FAMILY HISTORY", {10.2, 68.4, 0, 0}, Face::Tahoma, 8.25, true},
        {"(INDICATE RELATIONSHIP)", {38.0, 68.4, 0, 0}, Face::Tahoma, 8.25, false},
        {"db_PCR.FAMHISTORY", {10.2, 74.9, 195.0, 0}},
        {"OB-GYNE/PEDIATRIC/SURGICAL HISTORY", {10.0, 81.6, 0, 0}, Face::Tahoma, 8.25, true},
        {"db_PCR.OBSHISTORY", {10.0, 86.0, 195.0, 0}},
        {"NUTRITIONAL STATUS", {10.1, 92.5, 0, 0}, Face::Tahoma, 8.25, true},
        {"db_PCR.NUTSTATUS", {10.1, 97.1, 195.0, 0}},
        {"IMMUNIZATIONS", {10.0, 102.5, 0, 0}, Face::Tahoma, 8.25, true},
        {"db_PCR.IMMUNIZATIONS", {10.0, 108.4, 195.0, 0}},
        {"REVIEW OF SYSTEMS:", {12.3, 113.7, 0, 0}, Face::Tahoma, 8.25, true},
        {"db_RFA.PAIN_SITE", {123.8, 169.6, 22.0, 4.6}},
        {"db_RFA.PERTINENT_OTHERS_STATE", {174.0, 170.4, 47.4, 4.6}},
        {"CHIEF COMPLAINT(S)", {10.5, 177.1, 0, 0}, Face::Tahoma, 8.25, true},
        {"db_PCR.CHIEFCOMP", {10.3, 184.3, 194.6, 4.3}},
        {"BREIF HISTORY OF PRESENT ILLNESS/MEDICO LEGAL CASE:",
         {11.0, 190.8, 0, 0},
         Face::Tahoma,
         8.25,
         true},
        {"db_PCR.NOI", {11.3, 198.2, 193.2, 0}},
        {"VITAL SIGNS:", {10.8, 226.7, 0, 0}, Face::Tahoma, 8.25, true},
    };
    // Captions of the particulars row, all at y 50.0 with a 0.7 mm vertical slack, beside the
    // fields above at 49.3.
    const std::pair<const char*, double> particulars[] = {
        {"SURNAME", 10.1}, {"FIRST NAME", 53.6}, {"AGE", 101.5},
        {"SEX", 118.5},    {"RM.#", 136.8},      {"DATE ADMITTED", 157.0}};
    for (const auto& [caption, x] : particulars)
        places << Place{caption, {x, 50.0, 0, 0}, Face::Tahoma, 8.25, true, 0.7};
    // Vital sign values share y 227.7 and one 20.7 by 4.3 box, in the default font.
    const std::pair<const char*, double> vitals[] = {{"BP", 38.3},    {"HR", 67.6},  {"RR", 95.6},
                                                     {"TEMP", 127.6}, {"WT", 155.6}, {"HT", 183.6}};
    for (const auto& [field, x] : vitals)
        places << Place{QStringLiteral("db_PCR.") + field, {x, 227.7, 20.7, 4.3}};
    // The review of systems: marks ±0.5 across and ±0.8 down; labels as
    // the clinical record words them.
    const char* columns[4][9] = {
        {"ALTEREDMENTALSENSORIUM", "ABDOMINALCRAMP", "ANOREXIA", "BLEEDINGGUMS", "BODYWEAKNESS",
         "BLURREDVISION", "CHESTPAIN", "CONSTIPATION", "COUGH"},
        {"DIARRHEA", "DIZZINESS", "DYSPHAGIA", "DYSPNEA", "DYSURIA", "EPISTAXIS", "FEVER",
         "FREQOFURINATION", "HEADACHE"},
        {"HEMATEMESIS", "HEMATURIA", "HEMOPTYSIS", "IRRITABILITY", "JAUNDICE",
         "LOWEREXTREMITYEDEMA", "MYALGIA", "ORTHOPNEA", "PAIN"},
        {"PALPITATIONS", "SEIZURES", "SKINRASHES", "STOOLBLOODY", "SWEATS", "URGENCYOFURINATION",
         "VOMITING", "WEIGHTLOSS", "PERTINENT_OTHERS"}};
    // Captions as printed on the record, spelling included; they must match item names exactly.
    const char* labels[4][9] = {
        {"Altered mental sensorium", "Abdominal cramp/pain", "Ancrexia", "Bleeding gums",
         "Body weakness", "Blurring of vision", "Chest pain/discomfort", "Constipation", "Cough"},
        {"Diarrhea", "Dizziness", "Dysphagia", "Dyspnea", "Dysuria", "Epistaxis", "Fever",
         "Frequency of urination", "Headache"},
        {"Hemabemasis", "Hemaburia", "Hemoptysis", "Irritability", "Jaudince",
         "Lower exremity edema", "Myalgia", "Orthopness", "Pain,_____________site"},
        {"Palpitations", "Setzures", "Skin rashes", "Stool, bloody/black tarry/mucold", "Sweating",
         "Urgency", "Vomiting", "Weight loss", "Other_____________________"}};
    const double markX[] = {13.4, 61.8, 107.4, 157.1};
    const double labelX[] = {19.5, 68.3, 114.6, 164.0};
    const double rowY[] = {120.9, 127.4, 133.6, 140.0, 146.3, 152.4, 158.5, 164.9, 170.8};
    // A 4 by 9 grid: the mark at markX[c] and rowY[r] in a 6 by 5 box, its caption at labelX[c] on
    // the same row. For c 0 and r 2 that puts ANOREXIA's mark at (13.4, 133.6) and "Ancrexia" at
    // (19.5, 133.6).
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 9; ++r) {
            places << Place{QStringLiteral("db_RFA.") + columns[c][r],
                            {markX[c], rowY[r], 6.0, 5.0},
                            Face::Tahoma,
                            9.75,
                            false,
                            0.8};
            // Only the last cell, the "Other" caption, prints at 6.75 points; every other caption
            // uses 8.25.
            const bool others = c == 3 && r == 8;
            places << Place{labels[c][r], {labelX[c], rowY[r], 0, 0},
                            Face::Tahoma, others ? 6.75 : 8.25,
                            true,         0.8};
        }
    return places;
}

TEST_F(ClinicalRecordPrint, PageOnePrintsEveryFieldAtItsPlace) {
    // The room name "204" must exist before the room record can point at it.
    const qint64 room = ui.hospital.insert("HIS_ROOMLIST", {{"NAME", "204"}});
    open("PEÑA", {{"FIRSTNAME", "ÁNGEL"}, {"SEX", "MALE"}});
    ui.hospital.insert("HIS_ROOMRECORD",
                       {{"HOSPITALRECORDID", double(admission)}, {"ROOMLISTID", room}});
    // The room record is added after the editor opened, so the editor is closed and reopened to
    // load it and the document button pressed again.
    ui.editor.close();
    ui.open(admission);
    ui.editor.documentButtons.at(documents::ClinicalRecord - 1)->click();
    ui.messages.take();
    // Every mark ticked so every mark's place in the grid is checked.
    tickEverything();
    ui.dm.qry_RFA->setValue("PAIN_SITE", "EPIGASTRIC");
    ui.dm.qry_RFA->setValue("PERTINENT_OTHERS_STATE", "CHILLS");
    const std::pair<const char*, const char*> record[] = {{"PASTMEDHISTORY", "ASTHMA"},
                                                          {"FAMHISTORY", "DIABETES (MOTHER)"},
                                                          {"OBSHISTORY", "APPENDECTOMY"},
                                                          {"NUTSTATUS", "WELL NOURISHED"},
                                                          {"IMMUNIZATIONS", "COMPLETE"},
                                                          {"CHIEFCOMP", "FEVER"},
                                                          {"NOI", "THREE DAYS OF FEVER"},
                                                          {"BP", "120/80"},
                                                          {"HR", "88"},
                                                          {"RR", "20"},
                                                          {"TEMP", "38.5"},
                                                          {"WT", "60"},
                                                          {"HT", "160"}};
    for (const auto& [field, text] : record)
        setRecord(field, text);

    const report::Document& document = ui.print();
    // Two sheets: page 1 on letter-size paper without margins, and page 2.
    ASSERT_EQ(document.sheets.size(), 2);
    EXPECT_EQ(document.sheets[0].page.paper, QSizeF(215.9, 279.4));
    EXPECT_EQ(document.sheets[0].page.margins, QMarginsF());
    EXPECT_EQ(document.warnings, QStringList{});
    expectPlaces(document, 0, pageOnePlaces());
    EXPECT_EQ(texts(0, "db_Patient.LASTNAME"), QStringList{"PEÑA"});
    EXPECT_EQ(texts(0, "db_Patient.FIRSTNAME"), QStringList{"ÁNGEL"});
    // The sex given as "MALE" prints as its initial.
    EXPECT_EQ(texts(0, "db_HospRec.GENDER"), QStringList{"M"});
    EXPECT_EQ(texts(0, "ds_Room.ROOM"), QStringList{"204"});
    EXPECT_EQ(texts(0, "db_IPD.ADMITTED"), QStringList{"03/10/2024"});
    EXPECT_EQ(texts(0, "db_PCR.NOI"), QStringList{"THREE DAYS OF FEVER"});
    // Without a letterhead picture the hospital name is drawn as text in its place.
    EXPECT_EQ(texts(0, "db_HCI.HOSPITAL"), QStringList{"ST. TEST GENERAL HOSPITAL"})
        << "the drawn letterhead";

    // The words land at their places in the PDF too.
    QTemporaryDir dir;
    const QString file = dir.filePath("pcr.pdf");
    // The same document is written to PDF and the words read back with their boxes, so the places
    // are checked on the written page as well as in the layout.
    writePdf(document, file);
    const QList<test::PdfWord> pdf = test::pdfWords(file);
    const struct {
        const char* word;
        QRectF box;
    } expected[] = {
        {"PEÑA", {26.7, 49.3, 25.7, 4.3}},      {"ÁNGEL", {73.4, 49.3, 27.7, 4.3}},
        {"ASTHMA", {10.0, 62.0, 195.0, 4.3}},   {"COMPLETE", {10.0, 108.4, 195.0, 4.3}},
        {"Ancrexia", {19.5, 133.6, 42.0, 5.0}}, {"EPIGASTRIC", {123.8, 169.6, 22.0, 4.6}},
        {"120/80", {38.3, 227.7, 20.7, 4.3}},   {"CLINICAL", {0, 34.3, 215.9, 5.5}},
    };
    for (const auto& e : expected) {
        // A word counts when it is on page 0 and its box's centre lies inside the expected box
        // grown by 0.5 mm on every side.
        const auto found = std::find_if(pdf.begin(), pdf.end(), [&](const test::PdfWord& w) {
            return w.page == 0 && w.text == e.word &&
                   e.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box.center());
        });
        EXPECT_NE(found, pdf.end()) << e.word;
    }
}

// A hospital's letterhead picture stands in the letterhead's place.
TEST_F(ClinicalRecordPrint, TheLetterheadPictureTakesItsBox) {
    open();
    ui.print();
    // The report is built straight from the data module with a letterhead file, without going
    // through the editor's print.
    const PcrData data(ui.dm);
    const report::Document document = pcrReport(data, {.letterhead = "letterhead.png"});
    // The picture's box starts slightly above the sheet's top edge and spans almost the whole
    // width.
    expectPlaces(document, 0, {{"letterhead", {1.0, -0.6, 214.6, 34.0}}});
    EXPECT_EQ(document.itemsNamed(0, "db_HCI.HOSPITAL").size(), 0);
}

// The first four histories grow with their text and push everything below
// them down; the immunizations keep their one line.
TEST_F(ClinicalRecordPrint, HistoriesPushWhatIsBelowThemDown) {
    // Height of one printed history line in millimetres; each extra line pushes the parts below
    // down by this much.
    const double line = 4.3;
    struct Case {
        const char* field;
        int words;
        int lines;         // the history's printed lines
        double reviewDrop; // how far the review of systems moves down
    } cases[] = {
        {"PASTMEDHISTORY", 4, 1, 0},
        {"PASTMEDHISTORY", 60, 5, 4 * line},
        {"NUTSTATUS", 60, 5, 4 * line},
        {"IMMUNIZATIONS", 60, 1, 0},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.words));
        // Every history is cleared first so text from an earlier case does not push this one.
        for (const char* field : {"PASTMEDHISTORY", "NUTSTATUS", "IMMUNIZATIONS"})
            setRecord(field, "");
        const QString text = words(c.words, "WORD");
        setRecord(c.field, text);
        setRecord("CHIEFCOMP", "FEVER");
        setRecord("HT", "160");
        ui.print();
        const QString name = QStringLiteral("db_PCR.") + c.field;
        const QStringList printed = texts(0, name);
        EXPECT_EQ(printed.size(), c.lines);
        if (c.lines > 1) {
            EXPECT_EQ(printed.join(' ').simplified(), text) << "every word, on its lines";
        } else {
            // A one-line field prints only what fits, which is the start of its text.
            EXPECT_TRUE(text.startsWith(printed.value(0))) << "the first line only";
        }
        EXPECT_NEAR(top(0, "REVIEW OF SYSTEMS:"), 113.7 + c.reviewDrop, 0.01);
        EXPECT_NEAR(top(0, "db_RFA.ANOREXIA"), -1, 0.01) << "no mark where none is ticked";
        EXPECT_NEAR(top(0, "Ancrexia"), 133.6 + c.reviewDrop, 0.01);
        EXPECT_NEAR(top(0, "db_PCR.CHIEFCOMP"), 184.3 + c.reviewDrop, 0.01);
        EXPECT_NEAR(top(0, "db_PCR.HT"), 227.7 + c.reviewDrop, 0.01);
        // The immunizations sit below the past medical history and the nutritional status, so they
        // move with them but not with their own text.
        EXPECT_NEAR(top(0, "IMMUNIZATIONS"),
                    c.field == QLatin1String("IMMUNIZATIONS") ? 102.5 : 102.5 + c.reviewDrop, 0.01);
        EXPECT_EQ(ui.previews.last().warnings, QStringList{});
    }
}

// Page 1 keeps its one sheet: what is pushed past its foot does not print,
// and the warning says what.
TEST_F(ClinicalRecordPrint, WhatIsPushedOffPageOneIsNamed) {
    // Longer past histories push more parts past the foot of page 1; `lost` is the list the
    // warning must name.
    struct Case {
        int words;
        QString lost;
    } cases[] = {
        {150, "the vital signs"},
        {230, "the brief history of present illness and the vital signs"},
        {600,
         "the past medical history, the family history, the OB-gyne/pediatric/surgical history, "
         "the nutritional status, the immunizations, the review of systems, the chief complaint, "
         "the brief history of present illness and the vital signs"},
    };
    open();
    setRecord("HT", "160");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        setRecord("PASTMEDHISTORY", words(c.words, "WORD"));
        const report::Document& document = ui.print();
        EXPECT_EQ(document.warnings,
                  QStringList{"The clinical record does not fit on one sheet: " + c.lost +
                              " will not print. Shorten it and print again."});
        EXPECT_EQ(document.itemsNamed(0, "db_PCR.HT").size(), 0);
        // Nothing left on page 1 reaches below 276.0 mm, and the pushed-off vital signs leave no
        // HT item.
        for (const Item& item : document.sheets[0].items)
            EXPECT_LE(item.rect.bottom(), 276.0 + 1e-6) << item.name.toStdString();
        EXPECT_EQ(document.sheets.size(), 2) << "page 1 stays one sheet";
    }
}

// The chief complaint's line and the brief history's ruled lines keep their
// boxes and cut what does not fit; the preview names them by their captions.
// The immunizations keep their one line silently, and a part pushed off the
// sheet is named only as such.
TEST_F(ClinicalRecordPrint, BoxesThatCutTheirTextsAreNamed) {
    // Four lines fill the brief history's ruled box exactly; a fifth is one too many.
    const QString lines4 = "DAY 1 FEVER\nDAY 2 COUGH\nDAY 3 VOMITING\nDAY 4 ADMITTED";
    const QString cuts = "The clinical record's first sheet cuts ";
    struct Case {
        const char* what;
        int pastWords;
        QString complaint;
        QString history;
        QStringList warnings;
    } cases[] = {
        {"every box filled to its last line", 0, "FEVER", lines4, {}},
        {"a complaint longer than its line",
         0,
         words(40, "FEVER"),
         lines4,
         {cuts + "CHIEF COMPLAINT(S): its end will not print. Shorten it and print again."}},
        {"a complaint and a history too long",
         0,
         words(40, "FEVER"),
         lines4 + "\nDAY 5",
         {cuts + "CHIEF COMPLAINT(S) and BREIF HISTORY OF PRESENT ILLNESS/MEDICO LEGAL CASE: the "
                 "end of each will not print. Shorten them and print again."}},
        {"both pushed off the sheet",
         600,
         words(40, "FEVER"),
         lines4 + "\nDAY 5",
         {"The clinical record does not fit on one sheet: the past medical history, the family "
          "history, the OB-gyne/pediatric/surgical history, the nutritional status, the "
          "immunizations, the review of systems, the chief complaint, the brief history of "
          "present illness and the vital signs will not print. Shorten it and print again."}},
    };
    open();
    // Immunizations longer than their line are kept on every case to show their cut raises no
    // warning.
    setRecord("IMMUNIZATIONS", words(60, "BCG"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRecord("PASTMEDHISTORY", words(c.pastWords, "WORD"));
        setRecord("CHIEFCOMP", c.complaint);
        setRecord("NOI", c.history);
        EXPECT_EQ(ui.print().warnings, c.warnings);
    }
}

// Page 2: every band at its place as the bands stack, every field at its
// place in its band; the admission is the one the editor opened, wherever
// the list has moved since.
TEST_F(ClinicalRecordPrint, PageTwoPrintsItsBandsInOrder) {
    // A second admission is made and the list moved to it after the editor opened; the print must
    // still show DR. SANTOS from the editor's admission.
    const qint64 other = ui.admit("SANTOS", {{"ATNDGPHYSNAME", "DR. OTHER"}});
    open("CRUZ", {{"ATNDGPHYSNAME", "DR. SANTOS"}});
    ASSERT_TRUE(ui.dm.brw_IpdList->locate("ID", other)) << "the list moves on";
    tickEverything();
    for (const char* field : {"HEENOTH", "CHESOTHERS", "CVSOTHERS", "ABDOTHERS", "GUOTHERS",
                              "SKINOTHERS", "NEUROOTHERS", "GENALTEREDSENSORIUMTXT", "VITALHR"})
        ui.dm.qry_RFA->setValue(field, "NONE");
    setRecord("PAINASSESS", "NO PAIN");
    setRecord("NEUROEXAM", "INTACT");
    ui.dm.qry_MedAbs->setValue("IMPRESSION", "TYPHOID FEVER");

    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 2);
    // Page 2 has 10 mm margins on every side, so bands start 10 mm in and 10 mm down.
    EXPECT_EQ(document.sheets[1].page.margins, QMarginsF(10, 10, 10, 10));
    const Face narrow = Face::ArialNarrow;
    QList<Place> places;
    double bandTop = 10.0;
    // Places `within` the band that starts at `bandTop`, which then moves
    // down by the band's designed height.
    const auto band = [&](double height, const QList<Place>& within) {
        for (Place place : within) {
            place.rect.translate(10.0, bandTop);
            places << place;
        }
        bandTop += height;
    };
    band(13.3, {{"PHYSICAL EXAMINATION:", {2.0, 0.1, 0, 0}, narrow, 12, true},
                {"GENERAL SURVEY:", {2.0, 6.9, 0, 0}, narrow, 9.75, true},
                {"db_RFA.GENAWAKE", {36.0, 6.9, 6.0, 5.0}},
                {"Awake and alert", {42.7, 6.9, 0, 0}, narrow, 8.25, true},
                {"db_RFA.GENALTEREDSENSORIUM", {69.2, 6.9, 6.0, 5.0}},
                {"Altered sensorium:", {75.9, 6.9, 0, 0}, narrow, 8.25, true},
                {"db_RFA.GENALTEREDSENSORIUMTXT", {107.1, 6.9, 88.0, 0}, narrow, 9}});
    band(7.4, {{"VITAL SIGNS:", {2.0, 1.0, 0, 0}, narrow, 9.75, true},
               {"db_RFA.VITALBP", {45.0, 1.0, 28.0, 5.0}, Face::Arial, 9},
               {"db_RFA.VITALHR", {83.5, 1.0, 28.0, 5.0}, Face::Arial, 9},
               {"db_RFA.VITALRR", {122.5, 1.0, 28.0, 5.0}, Face::Arial, 9},
               {"db_RFA.VITALTEMP", {163.3, 1.0, 28.0, 5.0}, Face::Arial, 9}});
    const double boxX[] = {36.0, 69.2, 115.0, 158.5};
    const double labelX[] = {42.7, 75.9, 121.7, 165.0};
    // Systems print in the order of the first numbers, each band with its designed height,
    // followed by a 6 mm "Others:" band.
    const std::pair<int, double> systems[] = {{5, 13.0}, {1, 13.0}, {2, 13.0}, {0, 13.0},
                                              {4, 8.0},  {7, 18.5}, {6, 12.5}};
    for (const auto& [number, height] : systems) {
        const ExamSystem& system = examSystem(number);
        QList<Place> within = {
            {QString(system.heading) + ':', {2.0, 0.5, 0, 0}, narrow, 9.75, true}};
        const std::vector<ExamItem> boxes = system.boxes();
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Boxes sit four to a row, 6 mm apart: item 5 falls in column 1 at x 69.2 and y 6.5.
            const double y = 0.5 + 6.0 * double(i / 4);
            within << Place{"db_RFA." + QString(boxes[i].column), {boxX[i % 4], y, 6.0, 5.0}}
                   << Place{QString(boxes[i].printed.pcr),
                            {labelX[i % 4], y, 0, 0},
                            narrow,
                            boxes[i].column == QLatin1String("GUDISCHARGE") ? 6.75 : 8.25,
                            true};
        }
        band(height, within);
        band(6.0, {{"Others:", {36.0, 0.5, 0, 0}, narrow, 9, true},
                   {"db_RFA." + QString(system.others), {48.0, 0.5, 147.0, 0}, narrow, 9.75}});
    }
    band(22.2, {{"PAIN ASSESSMENT (IF APPLICABLE)", {2.5, 1.0, 0, 0}, narrow, 9.75, true},
                {"db_PCR.PAINASSESS", {2.3, 6.0, 193.0, 0}},
                {"NUEROLOGIC EXAM (IF APPLICABLE)", {2.2, 11.3, 0, 0}, narrow, 9.75, true},
                {"db_PCR.NEUROEXAM", {2.0, 16.3, 193.0, 0}}});
    band(6.0, {{"ADMITTING DIAGNOSIS:", {2.0, 0.5, 0, 0}, narrow, 9.75, true},
               {"db_MedAbs1.IMPRESSION", {38.7, 0.5, 156.0, 0}}});
    band(19.0, {{"ADMITTING PHYSICIAN:", {2.0, 1.0, 0, 0}, narrow, 9.75, true},
                {"db_RFA1.KIVNAME", {40.7, 1.0, 154.0, 0}},
                {"ATTENDING PHYSICIAN'S NAME & SIGNATURE:", {2.0, 7.0, 0, 0}, narrow, 9.75, true},
                {"db_IPD.ATNDGPHYSNAME", {71.4, 7.0, 123.0, 0}},
                {"DATE DISCHARGED:", {2.0, 13.0, 0, 0}, narrow, 9.75, true},
                {"db_IPD.DATE", {34.0, 13.0, 161.0, 0}}});
    // The form code sits at x 180 and y 279.4 - 10 - 6 + 1 = 264.4, near the foot of the sheet.
    places << Place{"F-ER-16.00", {180.0, 279.4 - 10.0 - 6.0 + 1.0, 0, 0}, Face::Arial, 8.25};
    expectPlaces(document, 1, places);
    EXPECT_EQ(texts(1, "db_IPD.ATNDGPHYSNAME"), QStringList{"DR. SANTOS"});
    EXPECT_EQ(texts(1, "db_RFA.HEENOTH"), QStringList{"NONE"});
}

// The admitting diagnosis is the medical abstract's impression, not the
// admission's admitting diagnosis, and grows on ruled lines.
TEST_F(ClinicalRecordPrint, TheAdmittingDiagnosisIsTheAbstractsImpression) {
    // The admission's own admitting diagnosis is set but must not print anywhere on page 2.
    open("CRUZ", {{"ADMITINGDIAGNOSIS", "PNEUMONIA"}});
    const QString impression = words(40, "IMPRESSION");
    ui.dm.qry_MedAbs->setValue("IMPRESSION", impression);
    ui.print();
    const QStringList lines = texts(1, "db_MedAbs1.IMPRESSION");
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(' ').simplified(), impression);
    EXPECT_EQ(texts(1, "db_Patient.ADMITINGDIAGNOSIS"), QStringList{});
    // The physicians' band follows the grown band.
    EXPECT_GT(top(1, "ADMITTING PHYSICIAN:"),
              ui.previews.last().itemsNamed(1, "db_MedAbs1.IMPRESSION").last().rect.bottom());
}

// A long "Others:" grows its band and pushes the following bands down, onto
// a further sheet when they no longer fit; every sheet has the form code.
TEST_F(ClinicalRecordPrint, ALongOthersPushesTheBandsOntoAFurtherSheet) {
    // HEENOTH text of 5, 300 and 2000 words gives 2, 3 and 8 sheets, with the physicians' band on
    // sheet 1, 2 and 7.
    struct Case {
        int words;
        int sheets;
        int physiciansSheet;
    } cases[] = {{5, 2, 1}, {300, 3, 2}, {2000, 8, 7}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        const QString text = words(c.words, "FINDING");
        ui.dm.qry_RFA->setValue("HEENOTH", text);
        const report::Document& document = ui.print();
        ASSERT_EQ(document.sheets.size(), c.sheets);
        QStringList printed;
        // Sheets from 1 on each carry the form code once; everything else ends at or above 263.4
        // mm, the foot margin plus the form code's strip.
        for (int sheet = 1; sheet < c.sheets; ++sheet) {
            EXPECT_EQ(texts(sheet, "F-ER-16.00").size(), 1) << sheet;
            for (const Item& item : document.sheets[sheet].items) {
                if (item.name != QLatin1String("F-ER-16.00")) {
                    EXPECT_LE(item.rect.bottom(), 279.4 - 10.0 - 6.0 + 1e-6);
                }
            }
            printed << texts(sheet, "db_RFA.HEENOTH");
        }
        EXPECT_EQ(printed.join(' ').simplified(), text) << "every word once, in order";
        EXPECT_EQ(texts(c.physiciansSheet, "ADMITTING PHYSICIAN:").size(), 1);
        // The chest band follows the text's last line, on its sheet or atop the next.
        int last = c.sheets - 1;
        // The last sheet holding a line of the text is found by stepping back from the final
        // sheet.
        while (texts(last, "db_RFA.HEENOTH").isEmpty())
            --last;
        const double lastLine = document.itemsNamed(last, "db_RFA.HEENOTH").last().rect.top();
        // The chest band starts 6 mm below that last line, or when it does not fit there, at 10.5
        // mm, the top margin plus its heading's offset, on the next sheet.
        if (top(last, "CHEST/LUNGS:") >= 0) {
            EXPECT_NEAR(top(last, "CHEST/LUNGS:"), lastLine + 6.0, 0.01);
        } else {
            EXPECT_NEAR(top(last + 1, "CHEST/LUNGS:"), 10.5, 0.01);
        }
    }
}

} // namespace
