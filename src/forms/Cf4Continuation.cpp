/*
 * Lays out the CF4 continuation pages as a sequence of bands that report::BandFlow places onto
 * cf4Paper sheets with a 5 mm margin on every side. The bands come in page order. First comes the
 * rest of the physical examination, each system's check boxes followed by its underlined "Others"
 * line. Then the course-in-the-ward heading with a row per doctor's order, the drugs heading with
 * a row per drug, and finally the outcome and certification. Item positions are relative to their
 * band's top, and each item's Fit says whether it keeps its size, makes the band taller to hold
 * its text, or stretches to the band's final height.
 */
#include "forms/Cf4Continuation.h"

#include "data/Cf4Items.h"

#include "forms/Cf4Data.h"
#include "forms/Cf4FrontPage.h"
#include "forms/report/Band.h"
#include "forms/report/Items.h"

namespace kiv {

namespace {

using report::Band;
using report::BandItem;
using report::Face;
using report::TextStyle;
using Fit = BandItem::Fit;

// Band content spans 205.9 inside the margins; check rows step down by 4.8, and each row holds
// four squares at the left edges in checkColumns.
constexpr qreal margin = 5.0;
constexpr qreal width = 205.9;
constexpr qreal rowPitch = 4.8;
const qreal checkColumns[] = {33.0, 75.0, 118.0, 162.5};

// Items keep their given rectangle unless told to grow or stretch.
BandItem bandItem(report::Item item, Fit fit = Fit::Fixed) {
    return BandItem{std::move(item), fit};
}

BandItem label(const QRectF& rect, const char* text, const TextStyle& s) {
    return bandItem(report::labelItem(rect, QLatin1String(text), s));
}

// A bold heading in a box across the band.
QList<BandItem> boxedHeading(qreal y, const char* text) {
    // Five tall across the full width, with the label inset 1 from the frame's left edge.
    const QRectF rect(0, y, width, 5.0);
    return {bandItem(report::frameItem(rect, 0.3)),
            label(rect.adjusted(1, 0, 0, 0), text,
                  report::textStyle(Face::Arial, 8.25, Qt::AlignLeft | Qt::AlignVCenter, true))};
}

// A system's check items under its label at the left: four to a row, each a
// drawn square with the mark over it and the item's printed caption beside.
Band checkBand(const Cf4Data& data, qreal height, qreal firstRow, const char* section, int system) {
    Band band{height};
    band.items << label(
        {1.0, firstRow, 31.0, 4.0}, section,
        report::textStyle(Face::ArialNarrow, 8.25, Qt::AlignLeft | Qt::AlignVCenter, true));
    const std::vector<ExamItem> boxes = examSystem(system).boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Item i goes to column i % 4 and row i / 4; e.g. i = 5 sits at x 75, one rowPitch (4.8)
        // below firstRow, and its caption starts 1 to the right of the square.
        const QRectF box(checkColumns[i % 4], firstRow + qreal(i / 4) * rowPitch, 5.0, 4.0);
        band.items << bandItem(report::frameItem(box, 0.2));
        const QString field = boxes[i].column;
        // The mark reads the item's own column of db_RFA and is drawn over the square only when
        // that value counts as a mark.
        if (report::isMark(data.db_RFA.text(field)))
            band.items << bandItem(report::markItem(box, data.db_RFA.ref(field)));
        band.items << bandItem(report::labelItem(
            {box.right() + 1.0, box.top(), 36.0, 4.0}, boxes[i].printed.cf4,
            report::textStyle(Face::ArialNarrow, 8.25, Qt::AlignLeft | Qt::AlignVCenter)));
    }
    return band;
}

// "Others:" and the section's free text, underlined; grows with the text.
Band othersBand(const report::ReportDataset& dataset, const char* field, qreal height = 6.0) {
    Band band{height};
    const TextStyle plain = report::textStyle(Face::Tahoma, 8.25, Qt::AlignLeft);
    band.items << label({33.0, 0.8, 9.5, 4.4}, "Others:", plain);
    // A copy of the plain style, so the "Others:" label itself stays without underline.
    TextStyle underlined = plain;
    underlined.font.underline = true;
    const QString name = QLatin1String(field);
    // The text is Grow, so a long entry makes the band taller than its starting height.
    band.items << bandItem(report::textItem({43.0, 0.8, 161.0, 4.4}, dataset.text(name), underlined,
                                            dataset.ref(name)),
                           Fit::Grow);
    return band;
}

QList<Band> examinationBands(const Cf4Data& data, Cf4Layout layout) {
    // The section heading is placed inside the chest band at its top, above the chest's first
    // check row at 7.5, within the band's height of 22.
    Band chest = checkBand(data, 22.0, 7.5, "CHEST/LUNGS:", 1);
    chest.items << label(
        {0, 0.5, width, 5.0}, "5. Physical Examination continued (Pertinent Findings per System)",
        report::textStyle(Face::Arial, 8.25, Qt::AlignLeft | Qt::AlignVCenter, true));
    // The long layout draws a rule along the chest band's top and puts the HEENOTH "Others" band
    // before it.
    if (layout == Cf4Layout::LongDiagnosis)
        chest.items << bandItem(report::ruleItem({0, 0}, {width, 0}, 0.3));

    QList<Band> bands;
    if (layout == Cf4Layout::LongDiagnosis)
        bands << othersBand(data.db_RFA, "HEENOTH");
    // Each system's check band is followed by its own Others band; the number passed to checkBand
    // selects the examSystem whose boxes are drawn.
    bands << chest << othersBand(data.db_RFA, "CHESOTHERS", 6.1);
    bands << checkBand(data, 12.0, 1.0, "CVS:", 2) << othersBand(data.db_RFA, "CVSOTHERS");
    bands << checkBand(data, 11.0, 0.8, "ABDOMEN:", 0) << othersBand(data.db_RFA, "ABDOTHERS");
    bands << checkBand(data, 6.0, 1.0, "GU (IE)", 4) << othersBand(data.db_RFA, "GUOTHERS");
    bands << checkBand(data, 16.0, 1.0, "SKIN/EXTREMITIES:", 7)
          << othersBand(data.db_RFA, "SKINOTHERS");
    bands << checkBand(data, 12.0, 1.0, "NEURO-EXAM", 6) << othersBand(data.db_RFA, "NEUROOTHERS");
    return bands;
}

// Bold, centred column heading style shared by the order and drug tables.
const TextStyle columnHead =
    report::textStyle(Face::Arial, 8.25, Qt::AlignHCenter | Qt::AlignVCenter, true);

Band courseHeading() {
    Band band{14.0,
              boxedHeading(
                  0.5, "IV. COURSE IN THE WARD (Attach photocopy of laboratory/imaging results)")};
    // The column heads split at 48.9, matching the 49.0 boundary of the order rows; the rule at
    // 14.0 lies on the band's bottom edge.
    band.items << label({0, 7.5, 48.9, 5.0}, "DATE", columnHead)
               << label({48.9, 7.5, 155.9, 5.0}, "DESCRIPTION", columnHead)
               << bandItem(report::ruleItem({0, 14.0}, {width, 14.0}, 0.3));
    return band;
}

// A table column: the dataset field it prints, its left edge and width in band coordinates, and
// the horizontal alignment of its text.
struct Column {
    const char* field;
    qreal x;
    qreal width;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// One row of a table: a ruled cell per column, all as tall as the tallest
// text; the texts 0.5 mm below the cell's top.
Band tableRow(const report::ReportDataset& dataset, int row, const QList<Column>& columns,
              const TextStyle& style, bool greyRules) {
    // Frames Stretch to the band's final height while texts Grow. When one cell's text wraps to
    // several lines, every frame in the row grows with it and the row stays fully ruled.
    Band band{6.0};
    for (const Column& column : columns) {
        const QRectF cell(column.x, 0, column.width, 6.0);
        report::Item frame = report::frameItem(cell, 0.15);
        frame.grey = greyRules;
        band.items << bandItem(frame, Fit::Stretch);
        const QString name = QLatin1String(column.field);
        TextStyle cellStyle = style;
        // The column's horizontal alignment is kept and the vertical alignment is always top, so
        // texts of unequal height line up at the top of the row.
        cellStyle.alignment = column.alignment | Qt::AlignTop;
        // The text sits 0.3 in from each side and 0.5 below the top, and reads row `row` of the
        // dataset.
        band.items << bandItem(report::textItem(cell.adjusted(0.3, 0.5, -0.3, 0),
                                                dataset.text(row, name), cellStyle,
                                                dataset.ref(name)),
                               Fit::Grow);
    }
    return band;
}

Band drugsHeading() {
    Band band{19.0};
    // From the top: a rule, the surgical procedure line, the boxed drugs heading at 6, the column
    // heads at 13, and a rule at 19 on the band's bottom. The heads' edges at 49 and 175.5 follow
    // the drug columns at 49 and 176.
    band.items << bandItem(report::ruleItem({0, 0}, {width, 0}, 0.3))
               << label(
                      {0, 0.5, width, 5.0},
                      "SURGICAL PROCECURE/RVS CODE (Attach photocopy of OR Technique)",
                      report::textStyle(Face::Arial, 8.25, Qt::AlignLeft | Qt::AlignVCenter, true))
               << boxedHeading(6.0, "V. DRUGS/MEDICINES")
               << label({0, 13.0, 49.0, 5.0}, "GENERIC NAME", columnHead)
               << label({49.0, 13.0, 126.5, 5.0}, "QUANTITY/DOSAGE/ROUTE", columnHead)
               << label({175.5, 13.0, 29.0, 5.0}, "TOTAL COST", columnHead)
               << bandItem(report::ruleItem({0, 19.0}, {width, 19.0}, 0.3));
    return band;
}

Band outcomeBand(const Cf4Data& data) {
    // Holds the outcome heading, five outcome boxes marked from db_Patient and a line for the
    // reason. Below them come the certification heading, the statement, the attending physician's
    // name from db_IPD and the eight date-signed cells.
    Band band{51.0, boxedHeading(0.5, "VI. OUTCOME OF PATIENTS")};
    const std::pair<const char*, qreal> outcomes[] = {{"IMPROVED", 3.0},
                                                      {"HAMA", 36.8},
                                                      {"EXPIRED", 64.9},
                                                      {"ABSCONDED", 96.8},
                                                      {"TRANSFERRED", 128.5}};
    for (const auto& [field, x] : outcomes) {
        const QRectF box(x, 7.0, 6.0, 5.0);
        const QString name = QLatin1String(field);
        band.items << bandItem(report::frameItem(box, 0.25));
        if (report::isMark(data.db_Patient.text(name)))
            band.items << bandItem(report::markItem(box, data.db_Patient.ref(name)));
        // Each caption starts 7 right of its box's left edge, leaving 1 clear of the 6-wide box.
        band.items << label({x + 7.0, 7.0, 22.0, 5.0}, field,
                            report::textStyle(Face::Arial, 8.25, Qt::AlignLeft | Qt::AlignVCenter));
    }
    band.items << label({160.0, 7.0, 18.0, 5.0}, "Specify Reason :",
                        report::textStyle(Face::Tahoma, 6.75, Qt::AlignLeft | Qt::AlignVCenter))
               << bandItem(report::ruleItem({178.0, 11.5}, {width, 11.5}, 0.15));
    band.items << boxedHeading(13.0, "VII. CERTIFICATION OF HEALTH CARE PROFESSIONAL")
               << label({1.0, 19.0, 150.0, 4.0},
                        "Certification of Attending Health Care Professional:",
                        report::textStyle(Face::Tahoma, 8.25, Qt::AlignLeft | Qt::AlignVCenter,
                                          true));
    TextStyle italic = report::textStyle(Face::Tahoma, 8.25, Qt::AlignLeft | Qt::AlignVCenter);
    italic.font.italic = true;
    band.items << label(
        {1.0, 23.5, width - 2, 4.0},
        "I certify that the above information given in this form, including all attachments, are "
        "true and correct.",
        italic);
    const QString physician = QStringLiteral("ATNDGPHYSNAME");
    band.items << bandItem(report::textItem({11.0, 33.5, 93.0, 5.0}, data.db_IPD.text(physician),
                                            report::textStyle(Face::Tahoma, 9.75, Qt::AlignHCenter),
                                            data.db_IPD.ref(physician)))
               << bandItem(report::ruleItem({11.0, 39.0}, {104.0, 39.0}, 0.2))
               << label({1.0, 39.5, 113.0, 4.0},
                        "Signature over Printed Name of Attending Health Care Professional",
                        report::textStyle(Face::ArialNarrow, 7.5, Qt::AlignHCenter | Qt::AlignTop));
    // Left edges of the month, day and year digit cells of the date signed, each 5 wide and filled
    // from db_Patient; e.g. DISM2 ends at 148.5, so the dash at 148.7 falls between it and DISD1
    // at 152.7.
    const std::pair<const char*, qreal> digits[] = {
        {"DISM1", 137.7}, {"DISM2", 143.5}, {"DISD1", 152.7}, {"DISD2", 158.6},
        {"DISY1", 167.2}, {"DISY2", 173.2}, {"DISY3", 178.6}, {"DISY4", 185.1}};
    for (const auto& [field, x] : digits) {
        const QRectF box(x, 35.3, 5.0, 5.0);
        const QString name = QLatin1String(field);
        band.items << bandItem(report::frameItem(box, 0.2))
                   << bandItem(
                          report::textItem(box, data.db_Patient.text(name),
                                           report::textStyle(Face::Tahoma, 8.25,
                                                             Qt::AlignHCenter | Qt::AlignVCenter),
                                           data.db_Patient.ref(name)));
    }
    const TextStyle small =
        report::textStyle(Face::ArialNarrow, 7.5, Qt::AlignHCenter | Qt::AlignTop);
    band.items << label({148.7, 35.3, 4.0, 5.0}, "-", small)
               << label({163.6, 35.3, 3.6, 5.0}, "-", small)
               << label({137.7, 40.5, 10.8, 3.5}, "month", small)
               << label({152.7, 40.5, 10.9, 3.5}, "day", small)
               << label({167.2, 40.5, 22.9, 3.5}, "year", small)
               << label({137.7, 44.0, 52.4, 3.5}, "Date Signed", small);
    return band;
}

} // namespace

QList<report::Sheet> cf4Continuation(const Cf4Data& data, Cf4Layout layout) {
    // The flow uses the whole cf4Paper with the same 5 margin on all four sides.
    report::BandFlow flow({cf4Paper, QMarginsF(margin, margin, margin, margin)});
    for (const Band& band : examinationBands(data, layout))
        flow.add(band);
    flow.add(courseHeading());
    const TextStyle orderStyle = report::textStyle(Face::Tahoma, 9.0);
    // Rows are counted on db_DocOrder but printed from db_DocOrderCont; both read tb_DocOrders, so
    // the count and the rows agree.
    for (int row = 0; row < data.db_DocOrder.rowCount(); ++row)
        flow.add(tableRow(data.db_DocOrderCont, row,
                          {{"DATETIME", 0, 49.0}, {"DESCRIPTION", 49.0, 156.0}}, orderStyle, true));
    flow.add(drugsHeading());
    const TextStyle drugStyle = report::textStyle(Face::Tahoma, 8.25);
    // An empty drug table adds no rows, leaving just the drugs heading before the outcome; the
    // TOTAL column is right-aligned.
    for (int row = 0; row < data.db_Drugs.rowCount(); ++row)
        flow.add(tableRow(data.db_Drugs, row,
                          {{"GENERIC", 0, 49.0},
                           {"MEDICINE", 49.0, 127.0},
                           {"TOTAL", 176.0, 29.0, Qt::AlignRight}},
                          drugStyle, false));
    // Added last, so the outcome and certification follow the last drug row.
    flow.add(outcomeBand(data));
    return flow.sheets();
}

} // namespace kiv
