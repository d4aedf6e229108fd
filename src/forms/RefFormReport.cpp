#include "forms/RefFormReport.h"

#include "forms/ReferralData.h"
#include "forms/report/CutBoxes.h"
#include "forms/report/Items.h"
#include "forms/report/TextMetrics.h"

#include <algorithm>
#include <iterator>

namespace kiv {

namespace {

using report::Face;
using report::Item;
using report::TextStyle;

constexpr qreal margin = 10.0;
constexpr qreal lineHeight = 4.3;

// A rectangle given from the printable area's top-left.
QRectF at(qreal x, qreal y, qreal width, qreal height) {
    return {margin + x, margin + y, width, height};
}

Item rule(qreal x, qreal y, qreal length) {
    return report::ruleItem({margin + x, margin + y}, {margin + x + length, margin + y}, 0.2);
}

Item label(qreal x, qreal y, qreal width, const QString& text, qreal points = 9.75) {
    return report::labelItem(at(x, y, width, lineHeight), text,
                             report::textStyle(Face::Arial, points, Qt::AlignLeft, true, false));
}

Item heading(qreal x, qreal y, const QString& text) {
    return report::labelItem(at(x, y, 120.0, 5.0), text,
                             report::textStyle(Face::Arial, 12, Qt::AlignLeft, true, false));
}

const TextStyle valueStyle = report::textStyle(Face::Tahoma, 9.75);
const TextStyle listStyle = report::textStyle(Face::Arial, 8.25);

// A value of the print row in its box.
struct Value {
    const char* field;
    QRectF box; // from the printable area's top-left
};

// The values outside the patient-information section, each on a line of
// the form after its label.
struct Line {
    const char* label;
    qreal labelX;
    Value value;
};

const Line referringLines[] = {
    {"Date of Referral:", 13.0, {"DATEOFREFFERAL", {42.5, 30.0, 53.8, lineHeight}}},
    {"Time of Referral:", 104.0, {"TIMEOFREFFERAL", {133.0, 30.0, 51.8, lineHeight}}},
    {"Name of Health Care Institution:", 13.0, {"HCINAME", {79.0, 42.0, 105.8, lineHeight}}},
    {"PhilHealth Accreditation Number:",
     13.0,
     {"ACCREDITATIONNO", {75.0, 55.0, 109.8, lineHeight}}},
    {"Address of HCI:", 13.0, {"ADDRESSOFHCI", {40.0, 67.0, 144.8, lineHeight}}},
    {"Name of Attending/Referring Physician:",
     13.0,
     {"ATNDGPHYSICIAN", {82.0, 79.0, 102.8, lineHeight}}},
};

const Line receivingLines[] = {
    {"Date of Receipt:", 13.0, {"DATEOFRECEIPT", {41.0, 201.0, 57.8, lineHeight}}},
    {"Time of Receipt:", 104.0, {"TIMEOFRECEIPT", {131.9, 201.0, 52.8, lineHeight}}},
    {"Name of Health Care Institution:", 13.0, {"RHCIHCI", {79.0, 213.0, 105.8, lineHeight}}},
    {"PhilHealth Accreditation Number:",
     13.0,
     {"RHCIACCREDITATION", {75.0, 225.0, 109.8, lineHeight}}},
    {"Address of HCI:", 13.0, {"RHCIADDRESSOFHCI", {40.0, 238.0, 144.8, lineHeight}}},
    {"Name of Receiving Physician:",
     13.0,
     {"RHCIRECEIVINGPHYSICIAN", {64.1, 250.0, 120.8, lineHeight}}},
    {"Name of Nurse on Duty:", 13.0, {"RHCINURSEONDUTY", {55.0, 275.0, 130.8, lineHeight}}},
};

// The section's values on the lines of the patient-information section,
// with the labels the section prints before them.
const std::pair<const char*, Value> patientValues[] = {
    {"Patient Name", {"PATIENTNAME", {39.3, 115.3, 62.8, lineHeight}}},
    {"Date of Birth", {"DOB", {127.8, 115.0, 72.8, lineHeight}}},
    {"Age", {"AGE", {176.0, 115.0, 8.7, lineHeight}}},
    {"Reason for referral / transfer", {"REASONFORREFFERAL", {64.0, 180.6, 119.8, lineHeight}}},
};
const QRectF codeBox(13.0, 125.0, 32.0, 52.0);
const QRectF diagnosisBox(47.4, 124.9, 135.0, 52.0);

// Where the form's patient-information section lies; a picture of the form
// is covered there and the section drawn anew.
const QRectF patientSection(12.5, 108.7, 183.9, 74.7);

constexpr qreal sectionLeft = 12.7;
constexpr qreal sectionWidth = 183.7;

QList<Item> drawnLines(const Line* lines, qsizetype count) {
    QList<Item> items;
    for (qsizetype i = 0; i < count; ++i) {
        const Line& line = lines[i];
        const QRectF& box = line.value.box;
        items << label(line.labelX, box.top(), box.left() - line.labelX, QLatin1String(line.label))
              << rule(box.left(), box.bottom() + 0.3, box.width());
    }
    return items;
}

QList<Item> signatureLine(qreal y, qreal valueX) {
    return {label(13.0, y, valueX - 13.0, QStringLiteral("Signature:")),
            rule(valueX, y + lineHeight + 0.3, 184.8 - valueX)};
}

// The referring and the receiving institutions' sections; the signature
// lines are left blank.
QList<Item> drawnSections() {
    QList<Item> items;
    items << report::labelItem(at(0, 6.0, 196.0, 7.0), QStringLiteral("REFERRAL FORM"),
                               report::textStyle(Face::Arial, 14, Qt::AlignHCenter, true))
          << heading(13.0, 18.0, QStringLiteral("Referring Health Care Institution"))
          << rule(sectionLeft, 23.2, sectionWidth)
          << drawnLines(referringLines, std::size(referringLines)) << signatureLine(91.0, 82.0)
          << rule(sectionLeft, 99.0, sectionWidth)
          << heading(13.0, 193.8, QStringLiteral("Receiving Health Care Institution"))
          << rule(sectionLeft, 199.0, sectionWidth)
          << drawnLines(receivingLines, std::size(receivingLines)) << signatureLine(262.0, 64.1)
          << signatureLine(287.0, 55.0) << rule(sectionLeft, 296.0, sectionWidth);
    return items;
}

// The patient-information section as the form is printed here, over the
// picture's own.
QList<Item> patientSectionDrawn() {
    return {heading(13.0, 110.0, QStringLiteral("Patient Information")),
            rule(13.0, 115.1, 183.0),
            label(13.0, 115.5, 26.0, QStringLiteral("Patient Name:")),
            rule(39.3, 119.8, 62.8),
            label(102.9, 115.3, 24.6, QStringLiteral("Date of Birth:")),
            rule(127.8, 119.5, 37.2),
            label(165.5, 115.2, 10.2, QStringLiteral("Age:")),
            rule(176.0, 119.5, 8.7),
            label(13.0, 121.6, 100.0,
                  QStringLiteral("ICD Code") + QString(18, QLatin1Char(' ')) +
                      QStringLiteral("Diagnosis")),
            rule(13.0, 178.0, 183.0),
            label(13.0, 180.6, 50.8, QStringLiteral("Reason for referral / transfer:")),
            rule(64.0, 185.1, 119.8),
            report::labelItem(at(12.7, 186.9, 183.9, 7.0), QString(55, QLatin1Char('_')),
                              report::textStyle(Face::Arial, 15.75, Qt::AlignLeft, true, false))};
}

// The codes on the lines of their diagnoses: a diagnosis that wraps takes
// the code column's lines beside it too, so every code stays on the first
// line of its diagnosis.
QString codesBesideDiagnoses(const QString& codes, const QString& diagnoses) {
    const QStringList codeLines = codes.split(QLatin1Char('\n'));
    const QStringList diagnosisLines = diagnoses.split(QLatin1Char('\n'));
    QStringList lines;
    for (qsizetype i = 0; i < codeLines.size(); ++i) {
        lines << codeLines[i];
        const qsizetype taken =
            report::wrappedLines(diagnosisLines.value(i), listStyle, diagnosisBox.width()).size();
        for (qsizetype more = 1; more < taken; ++more)
            lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

bool inBothSections(const char* label) {
    const auto same = [label](const Line& line) { return qstrcmp(line.label, label) == 0; };
    return std::any_of(std::begin(referringLines), std::end(referringLines), same) &&
           std::any_of(std::begin(receivingLines), std::end(receivingLines), same);
}

// A line's label as a sentence names its value; where both institutions'
// sections print the label, it says whose.
QString lineName(const Line& line, const QString& whose) {
    QString name = QLatin1String(line.label);
    name.chop(1); // its colon
    return inBothSections(line.label) ? QStringLiteral("%1 (%2)").arg(name, whose) : name;
}

// The print row's values, each noted under its label when its box cuts it.
QList<Item> values(const RefFormData& data, report::CutBoxes& cut) {
    const report::ReportDataset& row = data.db_tb_refForm;
    QList<Item> items;
    const auto add = [&](const Item& value, const QString& name) {
        cut.check(value, name);
        items << value;
    };
    const auto value = [&](const Value& v, const QString& name) {
        const QString field = QLatin1String(v.field);
        add(report::textItem(v.box.translated(margin, margin), row.text(field), valueStyle,
                             row.ref(field)),
            name);
    };
    for (const Line& line : referringLines)
        value(line.value, lineName(line, QStringLiteral("referring")));
    for (const auto& [label, v] : patientValues)
        value(v, QLatin1String(label));
    const QString codes = QStringLiteral("ICD10CODE");
    const QString diagnoses = QStringLiteral("DIAGNOSIS");
    add(report::textItem(codeBox.translated(margin, margin),
                         codesBesideDiagnoses(row.text(codes), row.text(diagnoses)), listStyle,
                         row.ref(codes)),
        QStringLiteral("ICD Code"));
    add(report::textItem(diagnosisBox.translated(margin, margin), row.text(diagnoses), listStyle,
                         row.ref(diagnoses)),
        QStringLiteral("Diagnosis"));
    for (const Line& line : receivingLines)
        value(line.value, lineName(line, QStringLiteral("receiving")));
    return items;
}

} // namespace

report::Document refFormReport(const RefFormData& data, const FormImages& images) {
    report::Sheet sheet{{refFormPaper, QMarginsF(margin, margin, margin, margin)}, {}};
    if (images.referralForm.isEmpty()) {
        sheet.items << drawnSections();
    } else {
        // The picture's blank top is cut off and the form fills the page.
        sheet.items << report::imageItem(at(-15.1, -57.0, 229.0, 385.0), images.referralForm,
                                         QStringLiteral("background"))
                    << report::coverItem(patientSection.translated(margin, margin),
                                         QStringLiteral("patient information cover"));
    }
    report::CutBoxes cut;
    sheet.items << patientSectionDrawn() << values(data, cut);
    report::Document document;
    document.sheets << sheet;
    document.warnings = cut.warnings(QStringLiteral("The referral form"));
    return document;
}

} // namespace kiv
