#include "forms/MedAbsReport.h"

#include "forms/Letterhead.h"
#include "forms/MedAbsData.h"
#include "forms/report/Band.h"
#include "forms/report/Items.h"
#include "forms/report/TextMetrics.h"

#include <algorithm>

namespace kiv {

namespace {

using report::Band;
using report::BandItem;
using report::Face;
using report::TextStyle;

const report::PageSetup letterPage{{215.9, 279.4}, {10.0, 10.0, 10.0, 10.0}};
constexpr qreal width = 195.9; // between the margins
const QRectF letterheadBox(-3.0, 1.0, 196.0, 33.6);
// Where the title stands on the first sheet: later sheets start their bands
// there, clear of the letterhead.
constexpr qreal belowLetterhead = 35.8;

TextStyle tahoma(qreal points, bool bold = false, Qt::Alignment alignment = Qt::AlignLeft) {
    return report::textStyle(Face::Tahoma, points, alignment, bold);
}

BandItem label(const QRectF& rect, const char* text, const TextStyle& style) {
    return {report::labelItem(rect, QLatin1String(text), style)};
}

BandItem rule(qreal x, qreal y, qreal length) {
    return {report::ruleItem({x, y}, {x + length, y})};
}

// A label of the particulars and its value on a rule, from the label's x to
// the end of the value's box.
struct Particular {
    const char* label;
    qreal labelX;
    qreal valueX;
    qreal valueWidth;
    report::ReportDataset MedAbsData::*dataset;
    const char* field;
};

constexpr qreal particularHeight = 4.0;

QList<BandItem> particularItems(const MedAbsData& data, const Particular& p, qreal y) {
    const TextStyle style = tahoma(8.25, true);
    const report::ReportDataset& dataset = data.*p.dataset;
    const QString field = QLatin1String(p.field);
    return {label({p.labelX, y, p.valueX - p.labelX, particularHeight}, p.label, style),
            {report::textItem({p.valueX, y, p.valueWidth, particularHeight}, dataset.text(field),
                              style, dataset.ref(field))},
            rule(p.valueX, y + particularHeight, p.valueWidth)};
}

// The first sheet's title and the admission's particulars, under the
// letterhead.
Band titleBand(const MedAbsData& data) {
    struct Line {
        qreal y;
        QList<Particular> particulars;
    };
    const QList<Line> lines = {
        {43.1,
         {{"NAME:", 0.0, 12.7, 129.0, &MedAbsData::db_IPD, "PATNAME"},
          {"AGE:", 143.6, 153.2, 17.0, &MedAbsData::db_Patient, "AGEYY"},
          {"SEX:", 169.8, 179.4, 16.0, &MedAbsData::db_Patient, "SEX"}}},
        {48.6,
         {{"ADDRESS:", 0.0, 19.1, 123.0, &MedAbsData::db_HospRec, "ADDRESS"},
          {"DATE:", 143.7, 154.4, 40.0, &MedAbsData::db_MedAbs1, "DATE"}}},
        {54.0,
         {{"DATE OF ADMISSION:", 0.0, 36.0, 40.0, &MedAbsData::db_IPD, "ADMITTED"},
          {"DATE OF DISCHARGE:", 121.1, 155.0, 40.0, &MedAbsData::db_IPD, "MEDABSDISCHARGE"}}},
    };
    Band band{66.5};
    band.items << label({0, 35.8, width, 6.0}, "MEDICAL ABSTRACT",
                        tahoma(11.25, true, Qt::AlignHCenter));
    for (const Line& line : lines)
        for (const Particular& particular : line.particulars)
            band.items << particularItems(data, particular, line.y);
    return band;
}

Band headingBand() {
    return Band{6.0, {label({1.0, 0, width - 1.0, 6.0}, "ORDER OF RECORDING", tahoma(9.75, true))}};
}

const TextStyle sectionText = tahoma(9.75);
const TextStyle sectionTitle = tahoma(9.75, true);

// A section: its title beside its whole text on ruled lines, the band as
// tall as the text needs and never less than designed.
Band sectionBand(const MedAbsData& data, int row) {
    const report::ReportDataset& sections = data.db_MedAbstract;
    const QString title = QStringLiteral("TITLE");
    const QString content = QStringLiteral("CONTENT");
    const report::RuledText lines = report::ruledText(sections.text(row, content), sectionText,
                                                      {56.0, 0}, 139.0, 1.0, sections.ref(content));
    // As high as a line of the text, so that the title stands level with
    // the section's first line.
    const qreal lineHeight = report::textHeight(QStringLiteral("X"), sectionText, 139.0);
    Band band{std::max(6.0, lines.height)};
    band.items << BandItem{report::textItem({1.0, 0, 54.0, lineHeight}, sections.text(row, title),
                                            sectionTitle, sections.ref(title))}
               << lines.items;
    return band;
}

// The physician's signature, licence and PTR numbers, and the form's code.
Band footerBand() {
    const TextStyle caption = tahoma(8.25, true);
    Band band{30.0};
    band.items << rule(109.0, 6.0, 86.0)
               << label({109.0, 6.5, 86.0, 4.0}, "PHYSICIAN SIGNATURE OVER PRINTED NAME",
                        tahoma(8.25, true, Qt::AlignHCenter))
               << label({109.0, 11.0, 22.0, 4.0}, "LICENSE NO.", caption) << rule(131.0, 15.0, 64.0)
               << rule(131.0, 19.0, 64.0) << label({109.0, 21.0, 22.0, 4.0}, "PTR NO.", caption)
               << rule(131.0, 25.0, 64.0)
               << label({170.0, 25.0, 25.0, 4.0}, "F-HD-07.00",
                        report::textStyle(Face::Arial, 8.25));
    return band;
}

} // namespace

report::Document medAbsReport(const MedAbsData& data, const FormImages& images) {
    report::SheetFrame frame;
    frame.items = letterhead(data.db_HCI, letterheadBox, images.letterhead);
    frame.laterSheetsTop = belowLetterhead;
    frame.heading = headingBand();
    frame.footer = footerBand();
    report::BandFlow flow(letterPage, frame);
    flow.add(titleBand(data));
    flow.add(headingBand());
    flow.add(Band{6.0}); // a blank gap under the heading
    for (int row = 0; row < data.db_MedAbstract.rowCount(); ++row)
        flow.add(sectionBand(data, row));
    return report::Document{flow.sheets()};
}

} // namespace kiv
