// The medical abstract's printout: its seven numbered sections under the
// admission's particulars, in bands that carry the letterhead, "ORDER OF
// RECORDING" and the signature footer onto every sheet.
#include "app/PatientList.h"
#include "data/DataModule.h"
#include "editor/Documents.h"
#include "editor/RFA.h"
#include "forms/MedAbsData.h"
#include "forms/PrintSet.h"
#include "forms/ReportOutput.h"
#include "support/OpenEditor.h"
#include "support/PdfWords.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

const QStringList titles = {"1. BRIEF HISTORY", "2. PHYSICAL ASSESSMENT", "3. IMPRESSION",
                            "4. MEDICATION",    "5. PROCEDURES",          "6. FINAL DIAGNOSIS",
                            "7. RECOMMENDATION"};
const QStringList columns = {"BRIEFHISTORY", "PHYSICALASSESSMENT", "IMPRESSION",    "MEDICATION",
                             "PATPROCEDURE", "FINALDIAGNOSIS",     "RECOMMENDATION"};

const QString content = "db_MedAbstract.CONTENT";
// From the paper's top: the margin and the letterhead's room on a later
// sheet; the footer's top on every sheet.
constexpr qreal laterSheetsBandsTop = 10.0 + 35.8;
constexpr qreal footerTop = 279.4 - 10.0 - 30.0;

class MedicalAbstractPrint : public testing::Test {
protected:
    void open(const QString& lastName = "CRUZ", const QVariantMap& more = {}) {
        admission = ui.admit(lastName, more);
        ui.open(admission);
        ui.editor.documentButtons.at(documents::MedicalAbstract - 1)->click();
        ui.messages.take();
    }
    void setSection(const char* column, const QString& text) {
        auto* memo =
            ui.editor.pages.at(Tf_RFA::MedicalAbstract)->findChild<QPlainTextEdit*>(column);
        ASSERT_NE(memo, nullptr) << column;
        memo->setPlainText(text);
    }
    QStringList texts(int sheet, const QString& name) const {
        QStringList all;
        for (const report::Item& item : ui.previews.last().itemsNamed(sheet, name))
            all << item.text;
        return all;
    }
    QString printed(int sheet, const QString& name) const {
        const QStringList all = texts(sheet, name);
        return all.isEmpty() ? QStringLiteral("(not printed)") : all.join('|');
    }
    static QString lines(int count, const QString& word) {
        QStringList all;
        for (int line = 1; line <= count; ++line)
            all << QStringLiteral("%1 %2").arg(word).arg(line);
        return all.join('\n');
    }

    test::OpenEditor ui;
    qint64 admission = 0;
};

// The section a content line belongs to, by the words the test filled it with.
int sectionOf(const QString& line) {
    return columns.indexOf(line.section(' ', 0, 0));
}

TEST_F(MedicalAbstractPrint, SevenSectionsAsTheAbstractStandsEmptyOnesIncluded) {
    open();
    const QString longHistory = QString("FEVER AND COUGH. ").repeated(62).trimmed();
    ASSERT_GT(longHistory.size(), 1000);
    setSection("BRIEFHISTORY", longHistory);
    setSection("IMPRESSION", "PNEUMONIA");
    setSection("RECOMMENDATION", "FOLLOW UP\nIN ONE WEEK");

    const std::unique_ptr<PrintData> prepared =
        PrintSet::medAbs(ui.dm, AdmissionId::fromValue(admission));
    const MemTable& table = dynamic_cast<const MedAbsData&>(*prepared).tb_MedAbs;
    ASSERT_EQ(table.rowCount(), 7);
    const QStringList expected = {
        longHistory, "", "PNEUMONIA", "", "", "", "FOLLOW UP\nIN ONE WEEK"};
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.value(row, "TITLE").toString(), titles[row]);
        EXPECT_EQ(table.value(row, "CONTENT").toString(), expected[row]) << "the whole section";
    }

    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 1);
    EXPECT_EQ(texts(0, "db_MedAbstract.TITLE"), titles) << "every title, empty sections too";
    const QStringList printedLines = texts(0, content);
    EXPECT_EQ(printedLines.mid(printedLines.size() - 3),
              (QStringList{"PNEUMONIA", "FOLLOW UP", "IN ONE WEEK"}));
    EXPECT_EQ(printedLines.mid(0, printedLines.size() - 3).join(' ').simplified(), longHistory);
    EXPECT_TRUE(
        ui.hospital
            .scalar("SELECT IMPRESSION FROM HIS_PHICMEDABSTRACT WHERE HOSPRECID = ?", {admission})
            .isNull())
        << "printing stores nothing";
}

// An empty section prints its title beside nothing: its band keeps its
// designed 6 mm, so the next title stands 6 mm lower.
TEST_F(MedicalAbstractPrint, AnEmptySectionPrintsItsTitleAlone) {
    open();
    setSection("IMPRESSION", "PNEUMONIA");
    const report::Document& document = ui.print();
    const QList<report::Item> items = document.itemsNamed(0, "db_MedAbstract.TITLE");
    ASSERT_EQ(items.size(), 7);
    for (int row = 1; row < 7; ++row)
        EXPECT_NEAR(items[row].rect.top() - items[row - 1].rect.top(), 6.0, 1e-9) << row;
    EXPECT_EQ(texts(0, content), QStringList{"PNEUMONIA"});
    EXPECT_NEAR(document.itemsNamed(0, content).first().rect.top(), items[2].rect.top(), 1e-9)
        << "level with its title";
}

TEST_F(MedicalAbstractPrint, DateOfDischargeOrStillAdmitted) {
    struct Case {
        const char* what;
        QVariant discharged;
        QString printed;
    } cases[] = {
        {"not discharged", QVariant(), "STILL ADMITTED"},
        {"discharged", QDateTime(QDate(2024, 3, 14), QTime(15, 30)), "03/14/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.window.patientList->rbDischarged->setChecked(!c.discharged.isNull());
        open(c.what, {{"DATETIMEDISCHARGED", c.discharged}});
        ui.print();
        EXPECT_EQ(printed(0, "db_IPD.MEDABSDISCHARGE"), c.printed);
        EXPECT_EQ(printed(0, "db_IPD.ADMITTED"), "03/10/2024");
        ui.editor.close();
    }
}

// Whatever the sheet: the letterhead, the heading and the footer; the title
// band on the first sheet alone.
void expectFrame(const report::Document& document) {
    for (int sheet = 0; sheet < document.sheets.size(); ++sheet) {
        SCOPED_TRACE(sheet);
        EXPECT_EQ(document.sheets[sheet].page.paper, QSizeF(215.9, 279.4));
        for (const char* name :
             {"db_HCI.HOSPITAL", "ORDER OF RECORDING", "PHYSICIAN SIGNATURE OVER PRINTED NAME",
              "LICENSE NO.", "PTR NO.", "F-HD-07.00"})
            EXPECT_EQ(document.itemsNamed(sheet, name).size(), 1) << name;
        EXPECT_EQ(document.itemsNamed(sheet, "MEDICAL ABSTRACT").size(), sheet == 0 ? 1 : 0);
        for (const report::Item& line : document.itemsNamed(sheet, content)) {
            EXPECT_LE(line.rect.bottom(), footerTop + 1e-9) << "clear of the footer";
            if (sheet > 0) {
                EXPECT_GE(line.rect.top(), laterSheetsBandsTop + 6.0 - 1e-9) << "under the heading";
            }
        }
    }
}

// Sections that fit a sheet move whole to the next one; the sheets carry the
// frame; every line prints once, in order.
TEST_F(MedicalAbstractPrint, SectionsRunOverSheetsWholeWithTheFrameOnEach) {
    open();
    QStringList all;
    for (const QString& column : columns) {
        setSection(qPrintable(column), lines(14, column));
        all << lines(14, column);
    }
    const report::Document& document = ui.print();
    ASSERT_GE(document.sheets.size(), 3);
    expectFrame(document);

    QStringList printedLines;
    QList<int> sheetOfSection(7, -1);
    for (int sheet = 0; sheet < document.sheets.size(); ++sheet) {
        const QList<report::Item> sheetLines = document.itemsNamed(sheet, content);
        for (const report::Item& line : sheetLines) {
            const int section = sectionOf(line.text);
            if (sheetOfSection[section] < 0)
                sheetOfSection[section] = sheet;
            EXPECT_EQ(sheetOfSection[section], sheet) << line.text.toStdString() << " split";
            printedLines << line.text;
        }
        // The titles stand on the sheet of their sections.
        for (const QString& title : texts(sheet, "db_MedAbstract.TITLE"))
            EXPECT_EQ(sheetOfSection[titles.indexOf(title)], sheet) << title.toStdString();
        // A section went on to this sheet only because it did not fit the last.
        if (sheet > 0 && !sheetLines.isEmpty()) {
            const QList<report::Item> before = document.itemsNamed(sheet - 1, content);
            const qreal pitch = sheetLines[1].rect.top() - sheetLines[0].rect.top();
            const qreal left = footerTop - (before.last().rect.top() + pitch);
            EXPECT_GT(14 * pitch, left + 1e-9) << "moved although it fitted";
        }
    }
    EXPECT_EQ(printedLines.join('\n'), all.join('\n'));
}

// A section taller than a sheet is split between its lines over as many
// sheets as it takes, after the sections before it.
TEST_F(MedicalAbstractPrint, ASectionLongerThanASheetIsSplitBetweenLines) {
    open();
    setSection("BRIEFHISTORY", "FEVER");
    setSection("MEDICATION", lines(90, "MEDICATION"));
    setSection("RECOMMENDATION", "HOME");
    const report::Document& document = ui.print();
    ASSERT_GE(document.sheets.size(), 3);
    expectFrame(document);
    QStringList medication;
    for (int sheet = 0; sheet < document.sheets.size(); ++sheet)
        for (const QString& line : texts(sheet, content))
            if (line.startsWith("MEDICATION"))
                medication << line;
    EXPECT_EQ(medication.join('\n'), lines(90, "MEDICATION")) << "every line once, in order";
    EXPECT_TRUE(texts(0, content).contains("MEDICATION 1")) << "begun on the first sheet";
    EXPECT_EQ(texts(document.sheets.size() - 1, content).last(), "HOME");
}

// Every field at its place, in its face and size: the title band from the
// printable area's top-left, the heading, a section from its band's top and
// the footer from its own top, on sheets with 10 mm margins.
TEST_F(MedicalAbstractPrint, FieldsStandAtTheirPlaces) {
    open("PEÑA", {{"FIRSTNAME", "ÁNGEL"},
                  {"MIDDLENAME", "ÉCIJA"},
                  {"AGE", "34"},
                  {"SEX", "MALE"},
                  {"CITY", "ILOILO CITY"},
                  {"PROVINCE", "ILOILO"}});
    setSection("BRIEFHISTORY", "FEVER FOR THREE DAYS");
    const report::Document& document = ui.print();
    ASSERT_EQ(document.sheets.size(), 1);
    EXPECT_EQ(document.sheets[0].page.margins, QMarginsF(10, 10, 10, 10));
    const QDate created = ui.hospital
                              .scalar("SELECT CREATEDDATETIME FROM HIS_PHICMEDABSTRACT "
                                      "WHERE HOSPRECID = ?",
                                      {admission})
                              .toDateTime()
                              .date();

    using report::Face;
    const report::FontSpec bold{Face::Tahoma, 8.25, true};
    const report::FontSpec sectionBold{Face::Tahoma, 9.75, true};
    const QPointF page(10, 10), heading(10, 10 + 66.5), section(10, 10 + 66.5 + 6.0 + 6.0),
        footer(10, footerTop);
    // At x, y and width from the band's or the printable area's top-left; a
    // label (no text given) prints its own name.
    struct Field {
        const char* name;
        QString text;
        QPointF origin;
        qreal x, y, width;
        report::FontSpec font;
    };
    // clang-format off
    const Field fields[] = {
        {"MEDICAL ABSTRACT", {}, page, 0.0, 35.8, 195.9, {Face::Tahoma, 11.25, true}},
        {"NAME:", {}, page, 0.0, 43.1, 12.7, bold},
        {"db_IPD.PATNAME", "PEÑA, ÁNGEL ÉCIJA", page, 12.7, 43.1, 129.0, bold},
        {"AGE:", {}, page, 143.6, 43.1, 9.6, bold},
        {"db_Patient.AGEYY", "34", page, 153.2, 43.1, 17.0, bold},
        {"SEX:", {}, page, 169.8, 43.1, 9.6, bold},
        {"db_Patient.SEX", "MALE", page, 179.4, 43.1, 16.0, bold},
        {"ADDRESS:", {}, page, 0.0, 48.6, 19.1, bold},
        {"db_HospRec.ADDRESS", "ILOILO CITY, ILOILO", page, 19.1, 48.6, 123.0, bold},
        {"DATE:", {}, page, 143.7, 48.6, 10.7, bold},
        {"db_MedAbs1.DATE", created.toString("MM/dd/yyyy"), page, 154.4, 48.6, 40.0, bold},
        {"DATE OF ADMISSION:", {}, page, 0.0, 54.0, 36.0, bold},
        {"db_IPD.ADMITTED", "03/10/2024", page, 36.0, 54.0, 40.0, bold},
        {"DATE OF DISCHARGE:", {}, page, 121.1, 54.0, 33.9, bold},
        {"db_IPD.MEDABSDISCHARGE", "STILL ADMITTED", page, 155.0, 54.0, 40.0, bold},
        {"ORDER OF RECORDING", {}, heading, 1.0, 0, 194.9, sectionBold},
        {"db_MedAbstract.TITLE", "1. BRIEF HISTORY", section, 1.0, 0, 54.0, sectionBold},
        {"db_MedAbstract.CONTENT", "FEVER FOR THREE DAYS", section, 56.0, 0, 139.0, {Face::Tahoma, 9.75}},
        {"PHYSICIAN SIGNATURE OVER PRINTED NAME", {}, footer, 109.0, 6.5, 86.0, bold},
        {"LICENSE NO.", {}, footer, 109.0, 11.0, 22.0, bold},
        {"PTR NO.", {}, footer, 109.0, 21.0, 22.0, bold},
        {"F-HD-07.00", {}, footer, 170.0, 25.0, 25.0, {Face::Arial, 8.25}},
    };
    // clang-format on
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        const QList<report::Item> items = document.itemsNamed(0, f.name);
        ASSERT_FALSE(items.isEmpty()); // a section's title and line: the first one's
        const report::Item& item = items.first();
        EXPECT_EQ(item.text, f.text.isNull() ? QString(f.name) : f.text);
        EXPECT_NEAR(item.rect.left() - f.origin.x(), f.x, 0.5);
        EXPECT_NEAR(item.rect.top() - f.origin.y(), f.y, 0.5);
        EXPECT_NEAR(item.rect.width(), f.width, 0.5);
        EXPECT_EQ(item.style.font, f.font);
    }

    // The ruled values and the footer's rules: one under each value, the
    // signature line and the three of the licence and PTR numbers.
    struct Rule {
        QPointF origin;
        qreal x, y, length;
    } rules[] = {
        {page, 12.7, 47.1, 129.0},   {page, 155.0, 58.0, 40.0},   {footer, 109.0, 6.0, 86.0},
        {footer, 131.0, 15.0, 64.0}, {footer, 131.0, 19.0, 64.0}, {footer, 131.0, 25.0, 64.0},
    };
    for (const Rule& r : rules) {
        const QPointF from = r.origin + QPointF(r.x, r.y);
        const auto& items = document.sheets[0].items;
        EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                                [&](const report::Item& item) {
                                    return item.kind == report::Item::Kind::Rule &&
                                           (item.rect.topLeft() - from).manhattanLength() < 0.5 &&
                                           qAbs(item.rect.width() - r.length) < 0.5 &&
                                           qAbs(item.rect.height()) < 1e-9;
                                }))
            << r.x << ", " << r.y;
    }

    // A handful of the words in the PDF, within half a millimetre of their
    // boxes, the accented name among them.
    QTemporaryDir dir;
    const QString file = dir.filePath("medabs.pdf");
    writePdf(document, file);
    const QList<test::PdfWord> words = test::pdfWords(file);
    for (const char* name :
         {"MEDICAL ABSTRACT", "db_IPD.PATNAME", "db_IPD.MEDABSDISCHARGE", "ORDER OF RECORDING",
          "db_MedAbstract.TITLE", "db_MedAbstract.CONTENT", "LICENSE NO.", "F-HD-07.00"}) {
        const report::Item& item = document.itemsNamed(0, name).first();
        const QString first = item.text.section(' ', 0, 0);
        const auto found = std::find_if(words.begin(), words.end(), [&](const test::PdfWord& w) {
            return w.text == first &&
                   item.rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w.box.center());
        });
        EXPECT_NE(found, words.end()) << name << ": " << first.toStdString();
    }
}

} // namespace
