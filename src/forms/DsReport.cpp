/*
 * Lays out the discharge summary on letter paper. Page 1 is the hospital's form, either its scan
 * or the drawn art, with the values on top. A course in the ward that wraps past four lines in its
 * page-1 box is replaced there by "(see page 2)" and flows instead through continuation sheets
 * under the letterhead. The continuation is built first, so page 1 knows the page count. Values
 * cut off by their page-1 boxes become the document's warnings, and page numbers are stamped on
 * the later sheets last.
 */
#include "forms/DsReport.h"

#include "data/FieldRules.h"
#include "forms/DsData.h"
#include "forms/HospitalForm.h"
#include "forms/Letterhead.h"
#include "forms/report/Band.h"
#include "forms/report/CutBoxes.h"
#include "forms/report/Items.h"
#include "forms/report/TextMetrics.h"

namespace kiv {

namespace {

using report::Face;
using report::Item;
using report::TextStyle;

// Letter size in mm, 8.5 × 11 in.
const QSizeF letterPaper(215.9, 279.4);

TextStyle tahoma(qreal points, Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    return report::textStyle(Face::Tahoma, points, alignment, bold);
}

// Page 1's course-in-the-ward box and what it shows.
const QRectF courseBox(13.0, 197.0, 188.0, 17.0);
const TextStyle pageOneText = tahoma(9.75);
// The most wrapped lines the page-1 course box may show. At five or more, the course moves to the
// continuation sheets.
constexpr int courseLinesOnPageOne = 4;

// The course as printed: the line break a copy leaves at its end would
// otherwise count as a line of its own.
QString printedCourse(QString course) {
    // Strips any mix of trailing CR and LF: "Stable\r\n" becomes "Stable". Line breaks inside the
    // text stay.
    while (course.endsWith(QLatin1Char('\n')) || course.endsWith(QLatin1Char('\r')))
        course.chop(1);
    return course;
}

// A box of the hospital's form: its caption above it, the value inside.
struct FormBox {
    const char* caption;
    QRectF rect;
    // A pointer to a DsData member, so one list can name whichever dataset a box reads from.
    report::ReportDataset DsData::*dataset;
    const char* field;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Shared by pageOneArt and pageOneData, so each caption and its value always use the same rect.
QList<FormBox> formBoxes() {
    const Qt::Alignment centre = Qt::AlignHCenter;
    return {
        {"LAST NAME", {12.5, 41.8, 97.0, 5.0}, &DsData::db_Patient, "LASTNAME"},
        {"MIDDLE INITIAL", {111.0, 42.0, 18.0, 5.0}, &DsData::db_Patient, "MI", centre},
        {"HOSPITAL CASE NO.", {162.0, 42.0, 37.0, 5.0}, &DsData::db_Patient, "CASENO"},
        {"FIRST NAME", {12.5, 62.8, 97.0, 5.0}, &DsData::db_Patient, "FIRSTNAME"},
        {"SEX", {111.0, 63.0, 18.0, 5.0}, &DsData::db_Patient, "SEX", centre},
        {"AGE", {130.0, 63.0, 18.0, 5.0}, &DsData::db_Patient, "AGEYY", centre},
        {"ROOM NO.", {162.0, 63.0, 38.0, 5.0}, &DsData::ds_Room, "ROOM"},
        {"DATE/TIME ADMITTED", {12.5, 76.3, 97.0, 5.0}, &DsData::db_Patient, "DATETIMEADMITTED"},
        {"DATE/TIME OF DISCHARGE",
         {112.0, 76.0, 77.0, 5.0},
         &DsData::db_Patient,
         "DATETIMEDISCHARGED"},
        {"ATTENDING PHYSICIAN(S)", {12.5, 88.8, 189.0, 5.0}, &DsData::db_IPD, "ATNDGPHYSNAME"},
        {"ADMITTING DIAGNOSIS", {12.5, 98.8, 189.0, 9.0}, &DsData::db_Patient, "ADMITINGDIAGNOSIS"},
        {"FINAL DIAGNOSIS", {12.5, 112.5, 189.0, 9.0}, &DsData::db_Patient, "PRINCIPALDIAGNOSIS"},
        {"CHIEF COMPLAINT(S)", {12.5, 125.8, 189.0, 9.0}, &DsData::db_HospRec, "CHIEFCOMPLAINT"},
        {"BRIEF CLINICAL HISTORY AND PERTINENT PHYSICAL EXAMINATION",
         {13.0, 140.0, 188.0, 29.0},
         &DsData::db_DS,
         "BRIEFCLINICALHISTORY"},
        {"PERTINENT LABORATORY FINDINGS",
         {13.0, 174.7, 188.0, 17.0},
         &DsData::db_DS,
         "PERTINENTLABFINDINGS"},
        {"DISPOSITION", {13.0, 219.0, 188.0, 13.0}, &DsData::db_HospRec, "DISPOSITION"},
    };
}

// For example, page 2 of 3 gives "Page 2 of 3".
QString pageNumber(int page, int pages) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

const QRectF accomplishedBox(26.0, 240.0, 52.0, 5.0);
const QRectF physicianBox(126.0, 240.3, 61.0, 5.0);
const QString courseCaption = QStringLiteral("COURSE IN THE WARD");
const QString physicianCaption =
    QStringLiteral("ATTENDING PHYSICIAN'S SIGNATURE OVER PRINTED NAME");

// The form as the hospital prints it: letterhead, title, captioned boxes and
// the signature lines.
QList<Item> pageOneArt(const DsData& data, const QString& letterheadPicture) {
    // The letterhead is drawn 8 mm below page 1's printable top and 20 mm high.
    QList<Item> art =
        letterhead(data.db_HCI, {0, 8.0, letterPaper.width(), 20.0}, letterheadPicture);
    art << hospitalForm::title(QStringLiteral("DISCHARGE SUMMARY"), letterPaper.width());
    for (const FormBox& box : formBoxes())
        art << hospitalForm::box(box.rect, QLatin1String(box.caption));
    art << hospitalForm::box(courseBox, courseCaption)
        << hospitalForm::signatureLine(accomplishedBox, QStringLiteral("DATE"))
        << hospitalForm::signatureLine(physicianBox, physicianCaption);
    return art;
}

// Page 1's values over the form; a value its box cuts is noted under the
// box's caption.
QList<Item> pageOneData(const DsData& data, const QDate& today, int pages, report::CutBoxes& cut) {
    // Every captioned value goes through `add`, so a value its box cuts is reported under that
    // caption. The date and page number are added directly and are never checked.
    QList<Item> items;
    const auto add = [&](const Item& value, const QString& caption) {
        cut.check(value, caption);
        items << value;
    };
    for (const FormBox& box : formBoxes()) {
        const report::ReportDataset& dataset = data.*box.dataset;
        const QString field = QLatin1String(box.field);
        // The rooms come newest first: the first is the latest.
        const QString value =
            box.dataset == &DsData::ds_Room ? dataset.text(0, field) : dataset.text(field);
        // Each value is set in Tahoma 9.75 pt with the box's own alignment.
        add(report::textItem(box.rect, value, tahoma(9.75, box.alignment), dataset.ref(field)),
            QLatin1String(box.caption));
    }
    const QString course = data.db_DS.text(QStringLiteral("COURSEINTHEWARD"));
    // With continuation sheets the box shows only "(see page 2)", so it cannot be cut. With none,
    // the whole course prints here.
    add(report::textItem(courseBox, pages > 1 ? QStringLiteral("(see page 2)") : course,
                         pageOneText, QStringLiteral("Memo16")),
        courseCaption);
    add(report::textItem(physicianBox, data.db_RFA1.text(QStringLiteral("KIVNAME")),
                         tahoma(9.75, Qt::AlignHCenter),
                         data.db_RFA1.ref(QStringLiteral("KIVNAME"))),
        physicianCaption);
    items << report::textItem(accomplishedBox, rules::dateText(today),
                              tahoma(9.75, Qt::AlignHCenter), QStringLiteral("[DATE]"))
          << report::textItem({179.0, 273.0, 25.0, 5.0}, pageNumber(1, pages),
                              tahoma(8.25, Qt::AlignRight), QStringLiteral("Memo24"));
    return items;
}

// The continuation sheets: 10 mm margins, the letterhead atop each, the
// patient's name and heading, then the course on ruled lines.
constexpr qreal margin = 10.0;
// The printable width: 215.9 − 2 × 10 = 195.9 mm.
constexpr qreal width = 195.9;
constexpr qreal letterheadHeight = 36.8;
// With a printable height of 279.4 − 20 = 259.4 mm, the footer band below is 5.4 mm tall.
constexpr qreal footerTop = 254.0; // the page number's place; lines stop above it
const TextStyle courseText = tahoma(9.0);

// A 50.1 mm band holding the bold caption, the patient's name on a rule spanning 31 to 123 mm
// under it, and the centred continuation heading at 45.1 mm.
report::Band titleBand(const DsData& data) {
    report::Band band{50.1};
    const QString name = QStringLiteral("PATNAME");
    band.items << report::BandItem{report::labelItem({0, 35.6, 31.0, 5.0},
                                                     QStringLiteral("PATIENT NAME:"),
                                                     tahoma(9.75, Qt::AlignLeft, true))}
               << report::BandItem{report::textItem({31.0, 35.6, 92.0, 5.0}, data.db_IPD.text(name),
                                                    tahoma(9.75), data.db_IPD.ref(name))}
               << report::BandItem{report::ruleItem({31.0, 40.6}, {123.0, 40.6})}
               << report::BandItem{report::labelItem({68.5, 45.1, 59.0, 5.0},
                                                     QStringLiteral("COURSE IN THE WARD (CONT.)"),
                                                     tahoma(9.0, Qt::AlignHCenter, true))};
    return band;
}

// The whole course on ruled lines, 1 mm between them.
report::Band courseBand(const QString& course) {
    // Wraps the trimmed course to the full printable width in 9 pt Tahoma, leaving 1 mm between
    // lines. The band is exactly as tall as the wrapped lines.
    const report::RuledText lines = report::ruledText(printedCourse(course), courseText, {0, 0},
                                                      width, 1.0,
                                                      QStringLiteral("db_DS.COURSEINTHEWARD"));
    return report::Band{lines.height, lines.items};
}

// The continuation sheets: the letterhead atop each; on the first the
// patient's name and heading, then the course, which moves whole to a
// further sheet when it does not fit and is split between lines only when
// taller than a sheet.
QList<report::Sheet> continuation(const DsData& data, const QString& letterheadPicture) {
    // Bands flow in order: title, a 6 mm gap, then the course. The letterhead frame sits on every
    // sheet.
    const report::PageSetup page{letterPaper, {margin, margin, margin, margin}};
    report::SheetFrame frame;
    frame.items = letterhead(data.db_HCI, {0, 0, width, letterheadHeight}, letterheadPicture);
    frame.laterSheetsTop = letterheadHeight;
    frame.footer = report::Band{page.printable().height() - footerTop};
    report::BandFlow flow(page, frame);
    flow.add(titleBand(data));
    flow.add(report::Band{6.0});
    flow.add(courseBand(data.db_DS.text(QStringLiteral("COURSEINTHEWARD"))));
    return flow.sheets();
}

} // namespace

// Wraps the trimmed course exactly as page 1's box would, at 188 mm in 9.75 pt Tahoma. Five or
// more lines mean the course continues.
bool dsCourseContinues(const QString& course) {
    return report::wrappedLines(printedCourse(course), pageOneText, courseBox.width()).size() >
           courseLinesOnPageOne;
}

// Page 1 needs the total count for "Page 1 of N" and "(see page 2)", so the continuation sheets
// are built first. With no continuation, `pages` is 1.
report::Document dsReport(const DsData& data, const QDate& today, const FormImages& images) {
    QList<report::Sheet> more;
    if (dsCourseContinues(data.db_DS.text(QStringLiteral("COURSEINTHEWARD"))))
        more = continuation(data, images.letterhead);
    const int pages = int(more.size()) + 1;
    report::CutBoxes cut;
    report::Document document;
    document.sheets << hospitalForm::sheet(letterPaper, images.dischargeSummary,
                                           pageOneArt(data, images.letterhead),
                                           pageOneData(data, today, pages, cut));
    // Only page 1's boxes are checked, so warnings never cover the continuation sheets.
    document.warnings = cut.warnings(QStringLiteral("The discharge summary's first sheet"));
    for (int i = 0; i < more.size(); ++i) {
        report::Sheet& sheet = more[i];
        // Puts the number at 178 mm across and 264 mm down the paper, inside the footer band. For
        // example, the first continuation sheet (i = 0) shows "Page 2 of N".
        sheet.items << report::textItem({margin + 168.0, margin + footerTop, 27.9, 5.0},
                                        pageNumber(i + 2, pages), tahoma(8.25),
                                        QStringLiteral("page number"));
        document.sheets << sheet;
    }
    return document;
}

} // namespace kiv
