// The discharge summary's printout: page 1 over the hospital's drawn form,
// the course in the ward referred to a continuation page when it does not fit
// its box, and the editor keeping what was typed after the preview.
#include "data/DataModule.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/ReportOutput.h"
#include "support/OpenEditor.h"
#include "support/PdfWords.h"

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
    void open(const QString& lastName = "CRUZ", const QVariantMap& more = {}) {
        ui.hospital.addCompany();
        admission = ui.admit(lastName, more);
        ui.open(admission);
        ui.editor.documentButtons.at(documents::DischargeSummary - 1)->click();
        ui.messages.take();
    }
    QPlainTextEdit* course() const {
        return ui.editor.pages.at(Tf_RFA::DischargeSummary)
            ->findChild<QPlainTextEdit*>("COURSEINTHEWARD");
    }
    void setCourse(const QString& text) { course()->setPlainText(text); }
    const report::Document& print() {
        ui.editor.btnPrint->click();
        EXPECT_EQ(ui.messages.take(), QStringList{});
        if (ui.previews.isEmpty())
            throw std::runtime_error("nothing previewed");
        return ui.previews.last();
    }
    QString printed(int sheet, const QString& name) const {
        const QList<report::Item> items = ui.previews.last().itemsNamed(sheet, name);
        return items.isEmpty() ? QStringLiteral("(not printed)") : items.first().text;
    }
    QStringList texts(int sheet, const QString& name) const {
        QStringList all;
        for (const report::Item& item : ui.previews.last().itemsNamed(sheet, name))
            all << item.text;
        return all;
    }
    static QString lines(int count, const QString& word = "ORDER") {
        QStringList all;
        for (int line = 1; line <= count; ++line)
            all << QStringLiteral("%1 %2").arg(word).arg(line);
        return all.join('\n');
    }

    test::OpenEditor ui;
    qint64 admission = 0;
};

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
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCourse(c.course);
        const report::Document& document = print();
        for (int s = 0; s < document.sheets.size(); ++s) { auto l = document.itemsNamed(s, "db_DS.COURSEINTHEWARD"); qDebug() << s << l.size() << (l.isEmpty() ? 0 : l.first().rect.top()) << (l.isEmpty()?0:l.last().rect.bottom()); }
        ASSERT_EQ(document.sheets.size(), c.sheets);
        if (c.sheets == 1) {
            EXPECT_EQ(printed(0, "Memo16"), c.course);
            EXPECT_EQ(printed(0, "Memo24"), "Page 1 of 1");
            continue;
        }
        EXPECT_EQ(printed(0, "Memo16"), "(see page 2)");
        EXPECT_EQ(printed(0, "Memo24"), "Page 1 of 2");
        EXPECT_EQ(printed(1, "PATIENT NAME:"), "PATIENT NAME:");
        EXPECT_EQ(printed(1, "db_IPD.PATNAME"), "CRUZ, JUAN PAZ");
        EXPECT_EQ(printed(1, "COURSE IN THE WARD (CONT.)"), "COURSE IN THE WARD (CONT.)");
        EXPECT_EQ(printed(1, "page number"), "Page 2 of 2");
        // The whole course again, one ruled line each.
        const QStringList printedLines = texts(1, "db_DS.COURSEINTHEWARD");
        EXPECT_EQ(printedLines.join(' ').simplified(),
                  QString(c.course).replace('\n', ' ').simplified());
    }
}

TEST_F(DischargeSummaryPrint, PageOnePrintsTheAdmissionAndTheLatestRoom) {
    const qint64 ward = ui.hospital.insert("HIS_ROOMLIST", {{"NAME", "WARD 1"}});
    const qint64 room = ui.hospital.insert("HIS_ROOMLIST", {{"NAME", "ROOM 204"}});
    open("PEÑA", {{"FIRSTNAME", "ÁNGEL"},
                  {"MIDDLENAME", "ÉCIJA"},
                  {"CHIEFCOMPLAINT", "FEVER"},
                  {"ATNDGPHYSNAME", "DR. SANTOS"}});
    for (qint64 roomList : {ward, room})
        ui.hospital.insert("HIS_ROOMRECORD",
                           {{"HOSPITALRECORDID", double(admission)}, {"ROOMLISTID", roomList}});
    ui.editor.close();
    ui.open(admission);
    ui.editor.documentButtons.at(documents::DischargeSummary - 1)->click();
    ui.messages.take();
    setCourse("STABLE");

    const report::Document& document = print();
    ASSERT_EQ(document.sheets.size(), 1);
    EXPECT_EQ(document.sheets[0].page.paper, QSizeF(215.9, 279.4));
    EXPECT_EQ(document.sheets[0].page.margins, QMarginsF());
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
    EXPECT_EQ(printed(0, "db_HCI.HOSPITAL"), "ST. TEST GENERAL HOSPITAL") << "the letterhead";

    // The words land in their boxes in the PDF too.
    QTemporaryDir dir;
    const QString file = dir.filePath("ds.pdf");
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    for (const Field& f : fields) {
        const QString first = f.text.section(' ', 0, 0);
        const auto found = std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) {
            return w.text == first &&
                   f.rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box.center());
        });
        EXPECT_NE(found, words.end()) << f.name;
    }
}

// What was typed and not saved prints, and is still in the editor after.
TEST_F(DischargeSummaryPrint, UnsavedEditsPrintAndStay) {
    open();
    course()->setFocus();
    course()->moveCursor(QTextCursor::End);
    QTest::keyClicks(course(), "IMPROVED");
    print();
    EXPECT_EQ(printed(0, "Memo16"), "IMPROVED");
    EXPECT_EQ(course()->toPlainText(), "IMPROVED");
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
    struct Case {
        int lines;
        int sheets;
        int linesOnSheetTwo;
    } cases[] = {{30, 2, 30}, {42, 3, 0}, {300, 8, 40}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        setCourse(lines(c.lines));
        const report::Document& document = print();
        for (int s = 0; s < document.sheets.size(); ++s) { auto l = document.itemsNamed(s, "db_DS.COURSEINTHEWARD"); qDebug() << s << l.size() << (l.isEmpty() ? 0 : l.first().rect.top()) << (l.isEmpty()?0:l.last().rect.bottom()); }
        ASSERT_EQ(document.sheets.size(), c.sheets);
        const QString of = QStringLiteral(" of %1").arg(c.sheets);
        EXPECT_EQ(printed(0, "Memo24"), "Page 1" + of);
        QStringList all;
        for (int sheet = 1; sheet < c.sheets; ++sheet) {
            EXPECT_EQ(printed(sheet, "page number"), QStringLiteral("Page %1").arg(sheet + 1) + of);
            EXPECT_EQ(printed(sheet, "db_HCI.HOSPITAL"), "ST. TEST GENERAL HOSPITAL");
            for (const report::Item& line : document.itemsNamed(sheet, "db_DS.COURSEINTHEWARD")) {
                EXPECT_LE(line.rect.bottom(), 264.0);
                EXPECT_GE(line.rect.top(), 10.0 + 36.8);
            }
            all << texts(sheet, "db_DS.COURSEINTHEWARD");
        }
        EXPECT_EQ(all.join('\n'), lines(c.lines)) << "every line once, in order";
        EXPECT_EQ(texts(1, "db_DS.COURSEINTHEWARD").size(), c.linesOnSheetTwo);
    }
}

} // namespace
