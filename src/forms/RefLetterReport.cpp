#include "forms/RefLetterReport.h"

#include "forms/Letterhead.h"
#include "forms/ReferralData.h"
#include "forms/report/CutBoxes.h"
#include "forms/report/Items.h"
#include "forms/report/TextMetrics.h"

#include <algorithm>

namespace kiv {

namespace {

using report::Face;
using report::Item;
using report::TextStyle;

constexpr qreal margin = 10.0;
// The letter is one band as tall as the sheet holds; what its growing
// sections push below the printable area's foot does not print.
constexpr qreal foot = refLetterPaper.height() - 2 * margin;
constexpr qreal lineHeight = 4.0;

TextStyle tahoma(qreal points, bool bold = false, Qt::Alignment alignment = Qt::AlignLeft) {
    return report::textStyle(Face::Tahoma, points, alignment, bold);
}

const TextStyle labelStyle = tahoma(8.25, true);
const TextStyle valueStyle = tahoma(8.25);
const TextStyle sectionStyle = tahoma(6.75);

// A rectangle given from the printable area's top-left.
QRectF at(qreal x, qreal y, qreal width, qreal height) {
    return {margin + x, margin + y, width, height};
}

Item rule(qreal x, qreal y, qreal length) {
    return report::ruleItem({margin + x, margin + y}, {margin + x + length, margin + y}, 0.2);
}

// A label of the letter's head and its value on a rule. `whose` tells the
// two addresses apart where a warning names them.
struct Particular {
    const char* label;
    const char* field;
    QPointF labelAt;
    QPointF valueAt;
    qreal valueWidth;
    const char* whose = nullptr;
};

const Particular particulars[] = {
    {"REFFERED TO:", "REFFEREDTO", {0.0, 55.9}, {23.0, 55.7}, 129.0},
    {"DATE:", "REFFEREDDATE", {154.0, 55.9}, {164.3, 55.7}, 33.0},
    {"ADDRESS:", "REFFEREDADDRESS", {0.0, 61.9}, {23.0, 61.9}, 173.0, "referred to"},
    {"PATIENT'S NAME:", "PATIENTNAME", {0.0, 70.7}, {28.1, 71.4}, 124.0},
    {"HOSP NO.", "HOSPNO", {153.0, 70.7}, {169.6, 70.4}, 26.0},
    {"ADDRESS:", "ADDRESS", {0.0, 76.7}, {23.0, 77.7}, 172.0, "patient"},
    {"OCCUPATION:", "OCCUPATION", {0.1, 82.9}, {24.7, 83.7}, 33.0},
    {"SEX:", "SEX", {59.6, 83.2}, {68.6, 83.9}, 13.0},
    {"AGE:", "AGE", {82.2, 83.2}, {91.1, 83.7}, 5.0},
};

// A particular's label as a warning names its value.
QString particularName(const Particular& p) {
    QString name = QLatin1String(p.label);
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return p.whose ? QStringLiteral("%1 (%2)").arg(name, QLatin1String(p.whose)) : name;
}

// A section of the letter as designed: its heading, and under it its text
// in a box that grows with the text.
struct Section {
    const char* heading;
    const char* field;
    qreal headingY;
    qreal textY;
    qreal textHeight;
};

const Section sections[] = {
    {"HISTORY OF PRESENT ILLNESS:", "HISTORYOFPRESENTILLNESS", 90.3, 95.3, 7.0},
    {"PHYSICAL EXAMINATION:", "PHYSICALEXAMINATION", 103.9, 108.9, 20.0},
    {"COURSE IN THE WARD:", "COURSEINTHEWARD", 130.2, 135.7, 16.0},
    {"MEDICINE GIVEN:", "MEDICATIONGIVEN", 153.1, 157.9, 16.0},
    {"LABORATORY EXAMINATION:", "LABORATORYEXAMINATION", 176.5, 182.4, 16.0},
    {"FINAL DIAGNOSIS", "FINALDIAGNOSIS", 200.2, 206.3, 13.0},
    {"LATEST PHYSICAL EXAMINATION", "LATESTPHYSICALEXAMINATION", 221.1, 226.9, 14.0},
    {"PLANS:", "PLANS", 242.4, 248.3, 10.0},
    {"REASON FOR REFFERAL:", "REASONFORREFFERAL", 259.0, 264.9, 6.0},
};
constexpr qreal sectionWidth = 194.0;

// A signature block: the signer's name over a rule, the caption under it.
struct Signature {
    const char* field;
    qreal nameX;
    qreal ruleX;
    const char* caption;
};

const Signature signatures[] = {
    {"MEDICALDIRECTOR", 28.6, 2.0, "NOTED BY:               MEDICAL DIRECTOR"},
    {"REFFEREDBY", 141.3, 112.0, "REFFERED BY:      ATTENDING/RESIDENT PHYSICIAN"},
};
constexpr qreal signatureNameY = 274.6;
constexpr qreal signatureRuleY = 281.8;
constexpr qreal signatureLength = 81.0;
constexpr qreal signatureBottom = signatureRuleY + 0.5 + lineHeight;

// The letter's head; a particular its line cuts is noted under its label.
QList<Item> head(const RefLetterData& data, const QString& letterheadPicture,
                 report::CutBoxes& cut) {
    QList<Item> items = letterhead(data.db_HCI, at(0.1, -4.0, 196.0, 52.6), letterheadPicture);
    items << report::labelItem(at(0, 48.8, 196.0, 5.0), QStringLiteral("REFFERAL LETTER"),
                               tahoma(11.25, true, Qt::AlignHCenter));
    const report::ReportDataset& letter = data.db_refLetter;
    for (const Particular& p : particulars) {
        const QString field = QLatin1String(p.field);
        const QPointF value = p.valueAt;
        const Item text = report::textItem(at(value.x(), value.y(), p.valueWidth, lineHeight),
                                           letter.text(field), valueStyle, letter.ref(field));
        cut.check(text, particularName(p));
        items << report::labelItem(
                     at(p.labelAt.x(), p.labelAt.y(), value.x() - p.labelAt.x(), lineHeight),
                     QLatin1String(p.label), labelStyle)
              << text << rule(value.x(), value.y() + lineHeight + 0.2, p.valueWidth);
    }
    return items;
}

QString sectionName(const Section& section) {
    QString name = QLatin1String(section.heading);
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

// The sections top to bottom, each pushed down by what those above it grew.
// A section text reaching past the foot keeps the lines that fit; a section
// with no room left for its heading and a line is left off whole. Returns
// how far the sections pushed what follows them.
qreal placeSections(const report::ReportDataset& letter, QList<Item>& items, QStringList& leftOff) {
    const qreal firstLine = report::textHeight(QStringLiteral("X"), sectionStyle, sectionWidth);
    const qreal pitch =
        report::textHeight(QStringLiteral("X\nX"), sectionStyle, sectionWidth) - firstLine;
    qreal pushed = 0;
    for (const Section& section : sections) {
        const QString field = QLatin1String(section.field);
        const QString text = letter.text(field);
        const qreal needed = report::textHeight(text, sectionStyle, sectionWidth);
        const qreal height = std::max(section.textHeight, needed);
        const qreal headingTop = section.headingY + pushed;
        const qreal textTop = section.textY + pushed;
        pushed += height - section.textHeight;

        const qreal room = foot - textTop;
        if (headingTop + lineHeight > foot || room < firstLine) {
            leftOff << sectionName(section);
            continue;
        }
        const int fit = int((room - firstLine) / pitch + 1e-6) + 1;
        const qsizetype lines = report::wrappedLines(text, sectionStyle, sectionWidth).size();
        qreal shown = std::min(height, room);
        if (lines > fit) {
            shown = (fit - 1) * pitch + firstLine;
            leftOff << QStringLiteral("the end of ") + sectionName(section);
        }
        items << report::labelItem(at(0, headingTop, sectionWidth, lineHeight),
                                   QLatin1String(section.heading), labelStyle)
              << report::textItem(at(0, textTop, sectionWidth, shown), text, sectionStyle,
                                  letter.ref(field));
    }
    return pushed;
}

QList<Item> signatureBlocks(const report::ReportDataset& letter, qreal pushed) {
    QList<Item> items;
    for (const Signature& s : signatures) {
        const QString field = QLatin1String(s.field);
        const qreal ruleY = signatureRuleY + pushed;
        items << report::textItem(at(s.nameX, signatureNameY + pushed,
                                     s.ruleX + signatureLength - s.nameX, lineHeight),
                                  letter.text(field), valueStyle, letter.ref(field))
              << rule(s.ruleX, ruleY, signatureLength)
              << report::labelItem(at(s.ruleX, ruleY + 0.5, signatureLength, lineHeight),
                                   QLatin1String(s.caption), labelStyle);
    }
    return items;
}

} // namespace

report::Document refLetterReport(const RefLetterData& data, const FormImages& images) {
    report::CutBoxes cut;
    report::Sheet sheet{{refLetterPaper, QMarginsF(margin, margin, margin, margin)},
                        head(data, images.letterhead, cut)};
    QStringList leftOff;
    const qreal pushed = placeSections(data.db_refLetter, sheet.items, leftOff);
    if (signatureBottom + pushed > foot)
        leftOff << QStringLiteral("the signatures");
    else
        sheet.items << signatureBlocks(data.db_refLetter, pushed);
    report::Document document;
    document.sheets << sheet;
    if (!leftOff.isEmpty())
        document.warnings << QStringLiteral("The referral letter does not fit on one sheet: %1 "
                                            "will not print. Shorten it and print again.")
                                 .arg(report::listed(leftOff));
    document.warnings << cut.warnings(QStringLiteral("The referral letter"));
    return document;
}

} // namespace kiv
