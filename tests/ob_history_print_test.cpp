// The OB history and physical examination's printout: one letter sheet, the
// hospital's form drawn under its letterhead or its picture in its place,
// the OB history row as it stands over either.
#include "data/DataModule.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/ObData.h"
#include "forms/ObReport.h"
#include "forms/ReportOutput.h"
#include "support/OpenEditor.h"
#include "support/PdfWords.h"
#include "support/QtPrinters.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Each edge of a printed rectangle may sit up to half a millimetre from its expected edge.
constexpr double tolerance = 0.5; // mm

// A printed value's place on the paper and its type.
struct Place {
    // The item's name in the report. For captions, the printed text serves as the name.
    QString name;
    // Left, top, width and height on the sheet, in millimetres.
    QRectF rect;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bold = false;
};

// Returns the expected layout: 23 single fields, then the six OB-score rows, then the history
// table of 5 rows by 6 columns, 59 places in all. Only the score prints bold.
QList<Place> places() {
    const Qt::Alignment centre = Qt::AlignHCenter;
    QList<Place> all = {
        {"db_IPD.PATNAME", {24.0, 49.3, 55.0, 4.0}},
        {"db_Patient.AGEYY", {89.0, 49.2, 21.0, 4.0}, centre},
        {"db_Patient.DATETIMEADMITTED", {139.0, 49.5, 23.0, 4.0}, centre},
        {"db_IPD.ATNDGPHYSNAME", {170.0, 49.5, 31.0, 4.0}, centre},
        {"ds_OB.LMP", {48.0, 54.0, 33.0, 4.0}, centre},
        {"ds_OB.EDC", {48.0, 59.0, 33.0, 4.0}, centre},
        {"ds_OB.AOG", {47.8, 63.7, 33.0, 4.0}, centre},
        {"ds_OB.HISTORYOFPRESENTILLNESS", {13.0, 146.0, 195.0, 15.0}},
        {"ds_OB.PRENATALHISTORY", {13.0, 165.5, 195.0, 10.0}},
        {"ds_OB.PHYSICALEXAM", {13.0, 179.0, 195.0, 4.0}},
        {"ds_OB.BP", {19.0, 193.5, 31.0, 4.0}},
        {"ds_OB.HR", {58.3, 193.5, 31.0, 4.0}},
        {"ds_OB.RR", {97.7, 193.5, 31.0, 4.0}},
        {"ds_OB.TEMP", {141.0, 193.5, 27.0, 4.0}},
        {"ds_OB.PATWEIGHT", {183.7, 193.5, 24.0, 4.0}},
        {"ds_OB.SKIN", {21.0, 202.0, 187.0, 7.0}},
        {"ds_OB.HEENT", {25.0, 209.0, 183.0, 8.0}},
        {"ds_OB.CHEST", {36.0, 217.0, 172.0, 8.0}},
        {"ds_OB.CVS", {40.3, 224.7, 168.0, 7.0}},
        {"ds_OB.ABDOMEN", {30.0, 232.0, 178.0, 8.0}},
        {"ds_OB.GENITOURINARY", {38.0, 239.7, 170.0, 7.0}},
        {"ds_OB.EXTRMITIES", {32.0, 247.5, 176.0, 6.0}},
        {"db_RFA1.KIVNAME", {44.0, 258.0, 55.0, 4.0}, centre},
    };
    const char* score[] = {"GRAVIDA", "PARAGRAVIDA", "FULLTERM", "PREMATURE", "ABORTION", "LIVING"};
    // Paired by index with score, so LIVING sits at y 98.0.
    const double scoreY[] = {73.7, 78.5, 83.2, 87.7, 93.0, 98.0};
    for (int i = 0; i < 6; ++i)
        all << Place{
            QStringLiteral("ds_OB.") + score[i], {18.0, scoreY[i], 25.0, 4.0}, centre, true};
    const char* columns[] = {"YEAR",        "PLACEOFCONF",  "AOG",
                             "MANNEROFDEL", "PRESENTATION", "COMPLICATIONS"};
    // Paired by index with columns. For example, column AOG in row 3 becomes "ds_OB.AOG3" at
    // (91.0, 122.2), 18.0 wide. It is a different place from the plain "ds_OB.AOG" above it.
    const double columnX[] = {30.0, 46.7, 91.0, 110.0, 149.5, 178.0};
    const double columnW[] = {16.0, 43.5, 18.0, 38.5, 28.0, 29.2};
    const double rowY[] = {112.0, 117.3, 122.2, 127.3, 132.3};
    for (int row = 0; row < 5; ++row)
        for (int c = 0; c < 6; ++c)
            all << Place{QStringLiteral("ds_OB.%1%2").arg(columns[c]).arg(row + 1),
                         {columnX[c], rowY[row], columnW[c], 4.0}};
    return all;
}

// Compares all four edges rather than the size. A rectangle moved by 0.4 mm passes, but one whose
// width is 0.6 mm too wide fails on its right edge.
bool near(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

// Each pregnancy's columns hold its own digit, so a row read from another
// pregnancy shows.
QVariantMap filledHistory(qint64 admission) {
    // HOSPRECID ties the row to the given admission. The values are fixed, so calling this again
    // gives the same row to compare against.
    QVariantMap row{{"HOSPRECID", admission},
                    {"LMP", "02/01/2024"},
                    {"EDC", "11/08/2024"},
                    {"AOG", "38 WEEKS"},
                    {"GRAVIDA", "3"},
                    {"PARAGRAVIDA", "2"},
                    {"FULLTERM", "2"},
                    {"PREMATURE", "0"},
                    {"ABORTION", "1"},
                    {"LIVING", "2"},
                    {"HISTORYOFPRESENTILLNESS", "LABOR PAINS SINCE MORNING"},
                    {"PRENATALHISTORY", "REGULAR CHECKUPS"},
                    {"PHYSICALEXAM", "UNREMARKABLE"},
                    {"BP", "120/80"},
                    {"HR", "88"},
                    {"RR", "20"},
                    {"TEMP", "36.8"},
                    {"PATWEIGHT", "62 KG"},
                    {"SKIN", "WARM"},
                    {"HEENT", "PINK CONJUNCTIVAE"},
                    {"CHEST", "CLEAR BREATH SOUNDS"},
                    {"CVS", "REGULAR RHYTHM"},
                    {"ABDOMEN", "GRAVID UTERUS"},
                    {"GENITOURINARY", "CERVIX 4 CM"},
                    {"EXTRMITIES", "NO EDEMA"}};
    // For pregnancy n, YEARn is the integer 2010 + n and every other column carries n. For
    // example, n = 4 gives YEAR4 2014 and AOG4 "34 WKS".
    for (int n = 1; n <= 5; ++n) {
        const QString digit = QString::number(n);
        row.insert("YEAR" + digit, 2010 + n);
        row.insert("PLACEOFCONF" + digit, "CLINIC " + digit);
        row.insert("AOG" + digit, "3" + digit + " WKS");
        row.insert("MANNEROFDEL" + digit, "NSD " + digit);
        row.insert("PRESENTATION" + digit, "CEPHALIC " + digit);
        row.insert("COMPLICATIONS" + digit, "NONE " + digit);
    }
    return row;
}

QString picture(const QTemporaryDir& dir) {
    const QString file = dir.filePath(QStringLiteral("form.png"));
    // A plain white picture: only its path matters to the tests that use it.
    QImage image(216, 279, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.save(file);
    return file;
}

class ObHistoryPrint : public testing::Test {
protected:
    // The admission opened and its OB history selected, as by its button.
    void open(bool filled) {
        // The accented names check that non-ASCII text survives into the printout and the PDF,
        // printed as last name, then first and middle names.
        admission = ui.admit("PEÑA", {{"FIRSTNAME", "ÁNGEL"},
                                      {"MIDDLENAME", "ÉCIJA"},
                                      {"AGE", 31},
                                      {"ATNDGPHYSNAME", "DR. SANTOS"}});
        if (filled)
            ui.hospital.insert("HIS_PHICOB", filledHistory(admission));
        ui.open(admission);
        // The button list is indexed one below the documents::ObHistory value.
        ui.editor.documentButtons.at(documents::ObHistory - 1)->click();
        // Clears the boxes from opening, so later checks see only their own.
        ui.messages.take();
    }
    QPlainTextEdit* memo(const char* column) const {
        return ui.editor.pages.at(Tf_RFA::ObHistory)->findChild<QPlainTextEdit*>(column);
    }
    // Focusing, selecting all and typing replaces the whole text the way a user would. The value
    // is therefore an unsaved edit.
    void type(const char* column, const QString& text) {
        auto* box = ui.editor.pages.at(Tf_RFA::ObHistory)->findChild<QLineEdit*>(column);
        ASSERT_NE(box, nullptr) << column;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QString printed(const QString& name) const {
        const QList<report::Item> items = ui.previews.last().itemsNamed(0, name);
        // A missing or repeated item yields a count text instead, so the comparison fails and
        // shows how many were printed.
        return items.size() == 1 ? items.first().text
                                 : QStringLiteral("(printed %1 times)").arg(items.size());
    }

    test::OpenEditor ui;
    qint64 admission = 0;
};

// Every value at its place, in Tahoma 8.25 pt, the OB score bold; what was
// typed and not saved prints too. The PDF puts the words there as well.
TEST_F(ObHistoryPrint, AFilledHistoryPrintsEveryFieldAtItsPlace) {
    open(true);
    // KIVNAME is set on the open record and EXTRMITIES is typed, and neither is saved. The print
    // must use both edits.
    ui.dm.qry_RFA->edit();
    ui.dm.qry_RFA->setValue("KIVNAME", "DR. NIÑO");
    type("EXTRMITIES", "WARM, NO EDEMA");

    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 1);
    // US Letter in millimetres (8.5 by 11 inches). Zero margins make item rectangles sheet
    // coordinates.
    EXPECT_EQ(document.sheets[0].page.paper, QSizeF(215.9, 279.4));
    EXPECT_EQ(document.sheets[0].page.margins, QMarginsF());
    EXPECT_EQ(document.warnings, QStringList{}) << "every value fits its box";
    for (const Place& place : places()) {
        SCOPED_TRACE(place.name.toStdString());
        const QList<report::Item> items = document.itemsNamed(0, place.name);
        ASSERT_EQ(items.size(), 1);
        const report::Item& item = items.first();
        EXPECT_TRUE(near(item.rect, place.rect));
        EXPECT_EQ(item.style.font.face, report::Face::Tahoma);
        EXPECT_DOUBLE_EQ(item.style.font.points, 8.25);
        EXPECT_EQ(item.style.font.bold, place.bold);
        // Only the horizontal part of the alignment is compared.
        EXPECT_EQ(item.style.alignment & Qt::AlignHorizontal_Mask, place.alignment);
    }
    const QVariantMap stored = filledHistory(admission);
    for (const char* column : {"LMP", "GRAVIDA", "LIVING", "PHYSICALEXAM", "PATWEIGHT", "CVS"})
        EXPECT_EQ(printed(QStringLiteral("ds_OB.") + column), stored.value(column).toString())
            << column;
    EXPECT_EQ(printed("ds_OB.EXTRMITIES"), "WARM, NO EDEMA") << "typed, not saved";
    EXPECT_EQ(printed("db_IPD.PATNAME"), "PEÑA, ÁNGEL ÉCIJA");
    EXPECT_EQ(printed("db_Patient.AGEYY"), "31");
    EXPECT_EQ(printed("db_IPD.ATNDGPHYSNAME"), "DR. SANTOS");
    EXPECT_EQ(printed("db_RFA1.KIVNAME"), "DR. NIÑO");
    EXPECT_EQ(printed("db_HCI.HOSPITAL"), "ST. TEST GENERAL HOSPITAL") << "the letterhead";

    // The words are read back from the written PDF. Each expected word must be on the first page,
    // inside its item's rectangle widened by the tolerance on every side. Each expected text is a
    // single word of its value, since words are matched one at a time.
    QTemporaryDir dir;
    const QString file = dir.filePath("ob.pdf");
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    const std::pair<const char*, const char*> expected[] = {
        {"db_IPD.PATNAME", "PEÑA,"},      {"ds_OB.LMP", "02/01/2024"},
        {"ds_OB.GRAVIDA", "3"},           {"ds_OB.YEAR4", "2014"},
        {"ds_OB.COMPLICATIONS5", "NONE"}, {"ds_OB.EXTRMITIES", "WARM,"},
        {"db_RFA1.KIVNAME", "NIÑO"},
    };
    for (const auto& [name, word] : expected) {
        const QRectF box = document.itemsNamed(0, name).first().rect;
        const bool found = std::any_of(words.begin(), words.end(), [&](const test::PdfWord& w) {
            return w.page == 0 && w.text == QString::fromUtf8(word) &&
                   box.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(w.box);
        });
        EXPECT_TRUE(found) << name << ": " << word;
    }
}

// Row n of the history prints YEARn … COMPLICATIONSn; a year prints as typed.
TEST_F(ObHistoryPrint, EachPregnancyRowPrintsItsOwnColumns) {
    open(true);
    // Row 2's stored year is 2012; typing replaces it, while the other rows keep 2010 + n.
    type("YEAR2", "1999");
    ui.print();
    const char* columns[] = {"PLACEOFCONF", "AOG", "MANNEROFDEL", "PRESENTATION", "COMPLICATIONS"};
    const QVariantMap stored = filledHistory(admission);
    for (int n = 1; n <= 5; ++n) {
        const QString digit = QString::number(n);
        // For example, n = 3 expects "2013".
        EXPECT_EQ(printed("ds_OB.YEAR" + digit), n == 2 ? "1999" : QString::number(2010 + n));
        for (const char* column : columns)
            EXPECT_EQ(printed(QStringLiteral("ds_OB.") + column + digit),
                      stored.value(column + digit).toString());
    }
}

// The form's boxes keep their size and cut what does not fit; the preview
// names them by the captions the form prints beside them. A box that shows
// all its lines says nothing.
TEST_F(ObHistoryPrint, BoxesThatCutTheirTextsAreNamed) {
    const QString sentence = "NO PALLOR, NO JAUNDICE, GOOD SKIN TURGOR, PULSES FULL AND EQUAL. ";
    struct Case {
        const char* what;
        QString illness;
        QString prenatal;
        QString place;
        QString bp;
        QString extremities;
        QStringList warnings;
    } cases[] = {
        {"a history of present illness longer than its box",
         sentence.repeated(20),
         "REGULAR CHECKUPS",
         "CLINIC 2",
         "120/80",
         sentence.repeated(3), // two lines, as many as the box shows
         {"The OB history cuts HISTORY OF PRESENT ILLNESS: its end will not print. Shorten it and "
          "print again."}},
        {"a long place of confinement, prenatal history and blood pressure",
         "LABOR PAINS",
         sentence.repeated(7),
         "PROVINCIAL HOSPITAL OF THE NORTHERN DISTRICT",
         "120/80 MMHG, SITTING",
         "NO EDEMA",
         {"The OB history cuts G2 PLACE OF CONFINEMENT, PRENATAL HISTORY and BP: the end of each "
          "will not print. Shorten them and print again."}},
    };
    // Both cases run on one opened editor. Each case sets all five fields, so nothing is left over
    // from the case before.
    open(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memo("HISTORYOFPRESENTILLNESS")->setPlainText(c.illness);
        memo("PRENATALHISTORY")->setPlainText(c.prenatal);
        type("PLACEOFCONF2", c.place);
        type("BP", c.bp);
        type("EXTRMITIES", c.extremities);
        EXPECT_EQ(ui.print().warnings, c.warnings);
    }
}

// A history nobody filled in prints the form with the admission's own
// particulars and every box of the history empty.
TEST_F(ObHistoryPrint, AnEmptyHistoryPrintsTheBlankForm) {
    open(false);
    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 1);
    for (const Place& place : places()) {
        if (place.name.startsWith("ds_OB.")) {
            // printed gives "" only for a single empty item, so every box is still printed exactly
            // once.
            EXPECT_EQ(printed(place.name), "") << place.name.toStdString();
        }
    }
    EXPECT_EQ(printed("db_IPD.PATNAME"), "PEÑA, ÁNGEL ÉCIJA");
    EXPECT_EQ(printed("db_Patient.DATETIMEADMITTED"), "03/10/2024 08:00 AM");
    for (const char* caption :
         {"OB HISTORY AND PHYSICAL EXAMINATION", "OB SCORE:", "G5", "PLACE OF CONFINEMENT",
          "VITAL SIGNS:", "EXTREMITIES:", "SIGNATURE OVER PRINTED NAME"})
        EXPECT_EQ(printed(caption), caption);
}

// The hospital's picture of its form prints across the sheet in place of the
// drawn form, letterhead and captions; the values keep their places.
TEST_F(ObHistoryPrint, AFormPicturePrintsInPlaceOfTheDrawnForm) {
    open(true);
    QTemporaryDir dir;
    const QString scan = picture(dir);
    // The report is built directly from the data module twice, without and then with a picture
    // path, so the two layouts can be compared item by item.
    const ObData data(ui.dm);
    const report::Document drawn = obReport(data);
    const report::Document pictured = obReport(data, {.obHistory = scan});

    ASSERT_EQ(pictured.sheets.size(), 1);
    const QList<report::Item>& items = pictured.sheets[0].items;
    EXPECT_EQ(items.first().kind, report::Item::Kind::Image);
    EXPECT_EQ(items.first().text, scan);
    // The picture spans the whole Letter sheet, from the origin to 215.9 by 279.4 mm.
    EXPECT_EQ(items.first().rect, QRectF(0, 0, 215.9, 279.4));
    for (const report::Item& item : items.mid(1)) {
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_EQ(item.kind, report::Item::Kind::Text);
        EXPECT_FALSE(item.name.startsWith("db_HCI.")) << "no letterhead";
        const QList<report::Item> same = drawn.itemsNamed(0, item.name);
        ASSERT_EQ(same.size(), 1) << "a value, not a caption";
        EXPECT_EQ(item.rect, same.first().rect);
        EXPECT_EQ(item.text, same.first().text);
    }
    // The 59 values plus the picture, so each value is present once and no caption remains.
    EXPECT_EQ(items.size(), places().size() + 1);
    QTemporaryDir out;
    // The pictured document is also written as a PDF, with nothing checked beyond the call
    // completing.
    writePdf(pictured, out.filePath("ob.pdf"));
}

} // namespace
