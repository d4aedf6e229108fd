// The discharge summary's printout: page 1 over the hospital's drawn form,
// the course in the ward referred to a continuation page when it does not fit
// its box, and the editor keeping what was typed after the preview.
#include "data/DataModule.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/DsData.h"
#include "forms/DsReport.h"
#include "forms/ReportOutput.h"
#include "support/OpenEditor.h"
#include "support/PdfWords.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

class DischargeSummaryPrint : public testing::Test {
protected:
    // Adds a company, admits a patient with the given last name and extra fields, opens that
    // admission in the editor and clicks the discharge summary's button. It then takes the queued
    // messages so each test starts with none. The button list is indexed from 0 while
    // documents::DischargeSummary is one more than its index.
    void open(const QString& lastName = "CRUZ", const QVariantMap& more = {}) {
        ui.hospital.addCompany();
        admission = ui.admit(lastName, more);
        ui.open(admission);
        ui.editor.documentButtons.at(documents::DischargeSummary - 1)->click();
        ui.messages.take();
    }
    // Finds the page's plain-text box by object name. A name with no such child gives null, so a
    // mistyped column fails at the caller, not here.
    QPlainTextEdit* memo(const char* column) const {
        return ui.editor.pages.at(Tf_RFA::DischargeSummary)->findChild<QPlainTextEdit*>(column);
    }
    QPlainTextEdit* course() const { return memo("COURSEINTHEWARD"); }
    void setCourse(const QString& text) { course()->setPlainText(text); }
    // Reads the first item of that name on the given sheet of the latest preview. "(not printed)"
    // stands in when there is none, so an absent item shows up as a readable mismatch instead of
    // an access past the list's end.
    QString printed(int sheet, const QString& name) const {
        const QList<report::Item> items = ui.previews.last().itemsNamed(sheet, name);
        return items.isEmpty() ? QStringLiteral("(not printed)") : items.first().text;
    }
    // Gives every item of that name in sheet order; the continuation sheet prints the course as
    // one item per line.
    QStringList texts(int sheet, const QString& name) const {
        QStringList all;
        for (const report::Item& item : ui.previews.last().itemsNamed(sheet, name))
            all << item.text;
        return all;
    }
    // Numbers lines from 1 and joins them with no trailing break: lines(3) is "ORDER 1\nORDER
    // 2\nORDER 3", and lines(0) is empty.
    static QString lines(int count, const QString& word = "ORDER") {
        QStringList all;
        for (int line = 1; line <= count; ++line)
            all << QStringLiteral("%1 %2").arg(word).arg(line);
        return all.join('\n');
    }

    test::OpenEditor ui;
    qint64 admission = 0;
};

// Four lines fill the course's box on page 1 and a fifth sends the course to page 2. A trailing
// break after the fourth line is not a fifth line, and wrapping counts like typed breaks.
TEST_F(DischargeSummaryPrint, MoreThanFourLinesOfTheBoxGoToPageTwo) {
    const QString sentence = "PATIENT WAS GIVEN IV FLUIDS AND ANTIBIOTICS AND IMPROVED. ";
    struct Case {
        const char* what;
        QString course;
        int sheets;
    } cases[] = {
        {"four lines", lines(4), 1},
        {"five lines", lines(5), 2},
        {"two copied orders, their final break not a line",
         "03/10/2024 - \nCBC\n03/11/2024 - \nPARACETAMOL 500MG\n", 1},
        {"a paragraph the box wraps to two lines", sentence.repeated(3), 1},
        {"a paragraph the box wraps to more than four lines", sentence.repeated(8), 2},
        {"nothing", "", 1},
    };
    // One editor serves every case; each case overwrites the course and prints again, so every
    // print reads the box's current text.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCourse(c.course);
        const report::Document& document = ui.print();
        ASSERT_EQ(document.sheets.size(), c.sheets);
        if (c.sheets == 1) {
            // On a single sheet the box prints the course exactly as typed, trailing break
            // included.
            EXPECT_EQ(printed(0, "Memo16"), c.course);
            EXPECT_EQ(printed(0, "Memo24"), "Page 1 of 1");
            continue;
        }
        // When the course continues, page 1's box holds only the referral, and both page numbers
        // count the extra sheet.
        EXPECT_EQ(printed(0, "Memo16"), "(see page 2)");
        EXPECT_EQ(printed(0, "Memo24"), "Page 1 of 2");
        EXPECT_EQ(printed(1, "PATIENT NAME:"), "PATIENT NAME:");
        EXPECT_EQ(printed(1, "db_IPD.PATNAME"), "CRUZ, JUAN PAZ");
        EXPECT_EQ(printed(1, "COURSE IN THE WARD (CONT.)"), "COURSE IN THE WARD (CONT.)");
        EXPECT_EQ(printed(1, "page number"), "Page 2 of 2");
        // The whole course again, one ruled line each.
        const QStringList printedLines = texts(1, "db_DS.COURSEINTHEWARD");
        // Both sides have their breaks turned into spaces and are simplified, so only the words
        // and their order are compared. Whether the course was split by its own breaks or by
        // wrapping does not matter: "ORDER 1\nORDER 2" and the two printed lines both become
        // "ORDER 1 ORDER 2".
        EXPECT_EQ(printedLines.join(' ').simplified(),
                  QString(c.course).replace('\n', ' ').simplified());
    }
}

TEST_F(DischargeSummaryPrint, PageOnePrintsTheAdmissionAndTheLatestRoom) {
    // The rooms are inserted in this order, and the value expected in ds_Room.ROOM is "ROOM 204",
    // the record made last for the admission.
    const qint64 ward = ui.hospital.insert("HIS_ROOMLIST", {{"NAME", "WARD 1"}});
    const qint64 room = ui.hospital.insert("HIS_ROOMLIST", {{"NAME", "ROOM 204"}});
    // The accented names check that non-ASCII text keeps its letters. The middle initial prints as
    // the middle name's first letter plus a period: "ÉCIJA" gives "É.".
    open("PEÑA", {{"FIRSTNAME", "ÁNGEL"},
                  {"MIDDLENAME", "ÉCIJA"},
                  {"CHIEFCOMPLAINT", "FEVER"},
                  {"ATNDGPHYSNAME", "DR. SANTOS"}});
    for (qint64 roomList : {ward, room})
        ui.hospital.insert("HIS_ROOMRECORD",
                           {{"HOSPITALRECORDID", double(admission)}, {"ROOMLISTID", roomList}});
    // The room records are added after the first opening, so the editor is closed and the
    // admission opened again before the summary is printed.
    ui.editor.close();
    ui.open(admission);
    ui.editor.documentButtons.at(documents::DischargeSummary - 1)->click();
    ui.messages.take();
    setCourse("STABLE");

    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 1);
    // Page 1 is letter paper in millimetres with no margins: each field's rect is measured from
    // the sheet's corner, where the drawn form's boxes are.
    EXPECT_EQ(document.sheets[0].page.paper, QSizeF(215.9, 279.4));
    EXPECT_EQ(document.sheets[0].page.margins, QMarginsF());
    EXPECT_EQ(document.warnings, QStringList{}) << "every value fits its box";
    // Each value's name, its text, its box in millimetres from the sheet's top-left, and its font
    // size in points.
    struct Field {
        const char* name;
        QString text;
        QRectF rect;
        qreal points;
    } fields[] = {
        {"db_Patient.LASTNAME", "PEÑA", {12.5, 41.8, 97.0, 5.0}, 9.75},
        {"db_Patient.MI", "É.", {111.0, 42.0, 18.0, 5.0}, 9.75},
        {"db_Patient.FIRSTNAME", "ÁNGEL", {12.5, 62.8, 97.0, 5.0}, 9.75},
        {"ds_Room.ROOM", "ROOM 204", {162.0, 63.0, 38.0, 5.0}, 9.75},
        {"db_Patient.DATETIMEADMITTED", "03/10/2024 08:00 AM", {12.5, 76.3, 97.0, 5.0}, 9.75},
        {"db_IPD.ATNDGPHYSNAME", "DR. SANTOS", {12.5, 88.8, 189.0, 5.0}, 9.75},
        {"db_HospRec.CHIEFCOMPLAINT", "FEVER", {12.5, 125.8, 189.0, 9.0}, 9.75},
        {"Memo16", "STABLE", {13.0, 197.0, 188.0, 17.0}, 9.75},
        {"[DATE]", "03/15/2024", {26.0, 240.0, 52.0, 5.0}, 9.75},
        {"Memo24", "Page 1 of 1", {179.0, 273.0, 25.0, 5.0}, 8.25},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        const QList<report::Item> items = document.itemsNamed(0, f.name);
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items[0].text, f.text);
        EXPECT_EQ(items[0].rect, f.rect);
        EXPECT_EQ(items[0].style.font.face, report::Face::Tahoma);
        EXPECT_DOUBLE_EQ(items[0].style.font.points, f.points);
    }
    // Only the letterhead's hospital name is checked here; its box is not.
    EXPECT_EQ(printed(0, "db_HCI.HOSPITAL"), "ST. TEST GENERAL HOSPITAL") << "the letterhead";

    // The words land in their boxes in the PDF too.
    QTemporaryDir dir;
    const QString file = dir.filePath("ds.pdf");
    // The PDF is read back as words with their boxes, to check that the printed positions survive
    // writing.
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    for (const Field& f : fields) {
        // Only a value's first word is searched for, since words are split at spaces: "ROOM" for
        // "ROOM 204", "DR." for "DR. SANTOS".
        const QString first = f.text.section(' ', 0, 0);
        const auto found = std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) {
            // The box is widened by 0.5 mm on every side, so rounding in the PDF cannot push a
            // word's centre just outside it.
            return w.text == first &&
                   f.rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box.center());
        });
        EXPECT_NE(found, words.end()) << f.name;
    }
}

// Page 1's boxes keep their size and cut what does not fit at their lower
// edge; the preview names them. The course in the ward, which continues on
// page 2, and boxes filled to their last line say nothing.
TEST_F(DischargeSummaryPrint, BoxesThatCutTheirTextsAreNamed) {
    const QString sentence = "PATIENT WAS GIVEN IV FLUIDS AND ANTIBIOTICS AND IMPROVED. ";
    struct Case {
        const char* what;
        QString complaint;
        QString history;
        QString findings;
        QString course;
        QStringList warnings;
    } cases[] = {
        {"every box filled to its last line", lines(2), lines(6), lines(4), lines(4), {}},
        {"a complaint of three lines",
         lines(3),
         "",
         "",
         "",
         {"The discharge summary's first sheet cuts CHIEF COMPLAINT(S): its end will not print. "
          "Shorten it and print again."}},
        {"a long history, long findings and a course continued on page 2",
         "FEVER",
         sentence.repeated(25),
         sentence.repeated(10),
         sentence.repeated(30),
         {"The discharge summary's first sheet cuts BRIEF CLINICAL HISTORY AND PERTINENT PHYSICAL "
          "EXAMINATION and PERTINENT LABORATORY FINDINGS: the end of each will not print. Shorten "
          "them and print again."}},
    };
    // Every case sets all four boxes, so nothing typed for an earlier case is left behind to
    // change the warnings.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        memo("CHIEFCOMPLAINT")->setPlainText(c.complaint);
        memo("BRIEFCLINICALHISTORY")->setPlainText(c.history);
        memo("PERTINENTLABFINDINGS")->setPlainText(c.findings);
        setCourse(c.course);
        // The whole list is compared. An empty list means no warning at all, and the third case
        // expects one sentence naming both cut boxes rather than one warning each.
        EXPECT_EQ(ui.print().warnings, c.warnings);
    }
}

// True when every edge of a lies within 0.5 mm of the same edge of b, so a rect may shift or
// change size by up to half a millimetre.
bool near(const QRectF& a, const QRectF& b) {
    constexpr qreal tolerance = 0.5; // mm
    return std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance &&
           std::abs(a.right() - b.right()) <= tolerance &&
           std::abs(a.bottom() - b.bottom()) <= tolerance;
}

// The continuation sheet: 10 mm margins, the letterhead across its top, the
// title band, the course from under it, the page number at the foot.
TEST_F(DischargeSummaryPrint, TheContinuationSheetPrintsAtItsPlaces) {
    open();
    setCourse(lines(5));
    const report::Document& document = ui.print();
    // Five lines are one more than page 1's box takes, so the course goes to a second sheet.
    ASSERT_EQ(document.sheets.size(), 2);
    EXPECT_EQ(document.sheets[1].page.paper, QSizeF(215.9, 279.4));
    // The continuation sheet has 10 mm margins on every side, so the expected rects below are
    // translated by 10 mm before comparing.
    EXPECT_EQ(document.sheets[1].page.margins, QMarginsF(10, 10, 10, 10));
    constexpr qreal margin = 10.0;
    struct Field {
        const char* name;
        QRectF rect; // inside the margins; a line's height is its own
        qreal points;
        bool bold;
        Qt::Alignment alignment;
    } fields[] = {
        {"PATIENT NAME:", {0, 35.6, 31.0, 5.0}, 9.75, true, Qt::AlignLeft},
        {"db_IPD.PATNAME", {31.0, 35.6, 92.0, 5.0}, 9.75, false, Qt::AlignLeft},
        {"COURSE IN THE WARD (CONT.)", {68.5, 45.1, 59.0, 5.0}, 9.0, true, Qt::AlignHCenter},
        {"page number", {168.0, 254.0, 27.9, 5.0}, 8.25, false, Qt::AlignLeft},
        {"db_DS.COURSEINTHEWARD", {0, 50.1 + 6.0, 195.9, -1}, 9.0, false, Qt::AlignLeft},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        const QList<report::Item> items = document.itemsNamed(1, f.name);
        ASSERT_FALSE(items.isEmpty());
        // PATIENT NAME: at {0, 35.6, 31, 5} inside the margins is expected at {10, 45.6, 31, 5} on
        // the sheet.
        QRectF expected = f.rect.translated(margin, margin);
        // A negative height stands for the printed line's own height, so only the course's
        // position and width are checked.
        if (expected.height() < 0)
            expected.setHeight(items.first().rect.height());
        EXPECT_TRUE(near(items.first().rect, expected));
        EXPECT_EQ(items.first().style.font.face, report::Face::Tahoma);
        EXPECT_DOUBLE_EQ(items.first().style.font.points, f.points);
        EXPECT_EQ(items.first().style.font.bold, f.bold);
        // Only the horizontal alignment bits are compared; the vertical ones may be anything.
        EXPECT_EQ(items.first().style.alignment & Qt::AlignHorizontal_Mask, f.alignment);
    }
    // The rule under the name, and the letterhead inside its box.
    const auto& items = document.sheets[1].items;
    // The rule is in sheet coordinates and spans the name's value box: from 10 + 31 = 41 to 41 +
    // 92 = 133 mm, at its lower edge 45.6 + 5 = 50.6 mm.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const report::Item& item) {
        return item.kind == report::Item::Kind::Rule &&
               near(item.rect, QRectF(QPointF(41.0, 50.6), QPointF(133.0, 50.6)));
    }));
    // The letterhead box runs from margin to margin, 215.9 - 2 × 10 = 195.9 mm wide, and is 36.8
    // mm tall.
    const QRectF letterhead(margin, margin, 195.9, 36.8);
    for (const char* part : {"db_HCI.HOSPITAL", "db_HCI.ADDRESS"}) {
        const QList<report::Item> found = document.itemsNamed(1, part);
        ASSERT_EQ(found.size(), 1) << part;
        EXPECT_TRUE(letterhead.contains(found.first().rect)) << part;
        // The hospital name and the address each span the whole box width.
        EXPECT_DOUBLE_EQ(found.first().rect.width(), 195.9) << part;
    }
}

// The hospital's pictures print in place of what is drawn: its form across
// page 1, the values at their places over it; its letterhead atop every
// continuation sheet instead of the drawn name and address.
TEST_F(DischargeSummaryPrint, ConfiguredPicturesPrintInPlaceOfTheDrawing) {
    open();
    setCourse(lines(5));
    QTemporaryDir dir;
    const QString form = dir.filePath("ds-form.png");
    const QString banner = dir.filePath("letterhead.png");
    for (const QString& file : {form, banner}) {
        // Both pictures are 200 by 100 white pixels. Their content does not matter, but their
        // proportions decide the letterhead's rect below.
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(file));
    }
    // The report is built directly from the data module with a fixed date, so the drawn and
    // pictured versions differ only in their options.
    const DsData data(ui.dm);
    const QDate today(2024, 3, 15);
    const report::Document drawn = dsReport(data, today);

    const report::Document pictured = dsReport(data, today, {.dischargeSummary = form});
    const QList<report::Item>& page = pictured.sheets[0].items;
    // The form picture comes first, so every value is painted over it, and it covers the whole
    // letter sheet.
    EXPECT_EQ(page.first().kind, report::Item::Kind::Image);
    EXPECT_EQ(page.first().text, form);
    EXPECT_EQ(page.first().rect, QRectF(0, 0, 215.9, 279.4));
    // Every item after the picture must be a value that appears once on the drawn page at the same
    // rect. Captions and lines of the drawing would fail that lookup, and the letterhead would
    // fail the name check.
    for (const report::Item& item : page.mid(1)) {
        SCOPED_TRACE(item.name.toStdString());
        EXPECT_FALSE(item.name.startsWith("db_HCI.")) << "no letterhead";
        const QList<report::Item> same = drawn.itemsNamed(0, item.name);
        ASSERT_EQ(same.size(), 1) << "a value, not a caption";
        EXPECT_EQ(item.rect, same.first().rect);
    }
    EXPECT_EQ(page.size(), 21) << "the picture and 20 values";
    // Setting only the form picture leaves the continuation sheet with its drawn letterhead.
    EXPECT_EQ(pictured.itemsNamed(1, "db_HCI.HOSPITAL").size(), 1) << "the drawn letterhead";

    const report::Document headed = dsReport(data, today, {.letterhead = banner});
    const QList<report::Item> top = headed.itemsNamed(1, "letterhead");
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top.first().kind, report::Item::Kind::Image);
    EXPECT_EQ(top.first().text, banner);
    // 200 by 100 pixels, its proportions kept in the 195.9 by 36.8 mm box.
    EXPECT_EQ(top.first().rect, QRectF(10 + (195.9 - 73.6) / 2, 10, 73.6, 36.8));
    EXPECT_TRUE(headed.itemsNamed(1, "db_HCI.HOSPITAL").isEmpty());
    EXPECT_TRUE(headed.itemsNamed(1, "db_HCI.ADDRESS").isEmpty());
    EXPECT_EQ(headed.itemsNamed(1, "db_IPD.PATNAME").size(), 1);
    // Only that a document with picture items can be written is exercised; the file is not read
    // back.
    writePdf(headed, dir.filePath("ds.pdf"));
}

// What was typed and not saved prints, and is still in the editor after.
TEST_F(DischargeSummaryPrint, UnsavedEditsPrintAndStay) {
    open();
    // Real key clicks go through the box's own input handling, unlike setPlainText, so the typed
    // text is what the user would leave unsaved.
    course()->setFocus();
    course()->moveCursor(QTextCursor::End);
    QTest::keyClicks(course(), "IMPROVED");
    ui.print();
    EXPECT_EQ(printed(0, "Memo16"), "IMPROVED");
    EXPECT_EQ(course()->toPlainText(), "IMPROVED");
    // The dataset's current record holds the typed text, while the table's column stays null.
    EXPECT_EQ(ui.dm.qry_DisSum->value("COURSEINTHEWARD").toString(), "IMPROVED");
    EXPECT_TRUE(
        ui.hospital
            .scalar("SELECT COURSEINTHEWARD FROM HIS_PHICDISCHARGESUMMARY WHERE HOSPRECID = ?",
                    {admission})
            .isNull())
        << "printing stores nothing";
}

// A course too tall for the rest of page 2 moves whole to a further sheet;
// one taller than a sheet is split between lines. Every sheet after the
// first has the letterhead and its number, and no line reaches the foot.
TEST_F(DischargeSummaryPrint, ALongCourseRunsOverFurtherSheets) {
    // Each case gives the course's line count, the sheets expected and how many course lines sheet
    // 2 holds. Thirty lines fit under sheet 2's title. Forty-two do not fit there but fit a fresh
    // sheet, so they move whole to sheet 3 and leave sheet 2 with none. Three hundred lines are
    // split, with 40 on sheet 2.
    struct Case {
        int lines;
        int sheets;
        int linesOnSheetTwo;
    } cases[] = {{30, 2, 30}, {42, 3, 0}, {300, 8, 40}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        setCourse(lines(c.lines));
        const report::Document& document = ui.print();
        ASSERT_EQ(document.sheets.size(), c.sheets);
        // Every sheet's number ends with the same total, " of 3" in the second case.
        const QString of = QStringLiteral(" of %1").arg(c.sheets);
        EXPECT_EQ(printed(0, "Memo24"), "Page 1" + of);
        QStringList all;
        for (int sheet = 1; sheet < c.sheets; ++sheet) {
            EXPECT_EQ(printed(sheet, "page number"), QStringLiteral("Page %1").arg(sheet + 1) + of);
            EXPECT_EQ(printed(sheet, "db_HCI.HOSPITAL"), "ST. TEST GENERAL HOSPITAL");
            for (const report::Item& line : document.itemsNamed(sheet, "db_DS.COURSEINTHEWARD")) {
                // Lines stay above 264 mm, the top of the page number's box (10 + 254), and below
                // the letterhead's lower edge at 10 + 36.8 = 46.8 mm.
                EXPECT_LE(line.rect.bottom(), 264.0);
                EXPECT_GE(line.rect.top(), 10.0 + 36.8);
            }
            all << texts(sheet, "db_DS.COURSEINTHEWARD");
        }
        // The lines of all continuation sheets, joined in sheet order, must rebuild the course
        // exactly, so no line is lost, repeated or reordered at a sheet break.
        EXPECT_EQ(all.join('\n'), lines(c.lines)) << "every line once, in order";
        EXPECT_EQ(texts(1, "db_DS.COURSEINTHEWARD").size(), c.linesOnSheetTwo);
    }
}

} // namespace
