/*
 * Lays out the clinical record as one fixed sheet followed by as many flowing sheets as the
 * examination needs. Page 1 is built top-down through PageOne: each part's items are shifted down
 * by the growth of the histories added before it. Any item ending past 276 mm is dropped and its
 * part named in a warning, and boxes that cut their text are reported. Page 2 is a list of bands,
 * from the general survey to the physicians, that a BandFlow breaks over letter sheets with a
 * footer. Check items on both pages read their ticks from the db_RFA print row.
 */
#include "forms/PcrReport.h"

#include "data/Cf4Items.h"
#include "forms/Letterhead.h"
#include "forms/PcrData.h"
#include "forms/report/Band.h"
#include "forms/report/CutBoxes.h"
#include "forms/report/Items.h"
#include "forms/report/TextMetrics.h"

#include <cmath>
#include <tuple>

namespace kiv {

namespace {

using report::Band;
using report::BandItem;
using report::Face;
using report::Item;
using report::TextStyle;

// US letter, 8.5 by 11 inches, in millimetres; the positions and sizes below use the same unit,
// while font sizes are in points.
const QSizeF letterPaper(215.9, 279.4);
// Slack for the page-foot test in PageOne::add, so an item whose bottom lands on 276 mm through
// sums of fractions is not dropped.
constexpr qreal tolerance = 1e-6;

TextStyle tahoma(qreal points, bool bold = false, Qt::Alignment alignment = Qt::AlignLeft) {
    return report::textStyle(Face::Tahoma, points, alignment, bold);
}

TextStyle narrow(qreal points, bool bold = true, Qt::Alignment alignment = Qt::AlignLeft) {
    return report::textStyle(Face::ArialNarrow, points, alignment, bold);
}

// A caption on one line, cut at its box's edge rather than wrapped.
TextStyle oneLine(TextStyle style) {
    style.wrap = false;
    return style;
}

QString field(const char* name) {
    return QLatin1String(name);
}

// A value in its box with a rule under it, as the forms print their blanks.
QList<Item> ruledValue(const QRectF& box, const report::ReportDataset& dataset, const QString& name,
                       const TextStyle& style, int row = -1) {
    // A negative row reads the dataset's text by name alone; a row of zero or more reads that row,
    // which the heading uses to take the first, newest room.
    const QString text = row < 0 ? dataset.text(name) : dataset.text(row, name);
    // The rule lies along the box's bottom edge. The text item comes first, which chiefComplaint
    // relies on when it tests value.first().
    return {report::textItem(box, text, style, dataset.ref(name)),
            report::ruleItem(box.bottomLeft(), box.bottomRight(), 0.15)};
}

// A check item: a drawn square, the mark over it when ticked, its label.
QList<Item> checkItem(const QRectF& box, const QRectF& labelBox,
                      const report::ReportDataset& db_RFA, const QString& column,
                      const QString& caption, const TextStyle& style) {
    QList<Item> items{report::frameItem(box, 0.2)};
    // Only the mark depends on the print row: the frame and the label print either way, so an
    // unticked item shows an empty square.
    if (report::isMark(db_RFA.text(column)))
        items << report::markItem(box, db_RFA.ref(column));
    items << report::labelItem(labelBox, caption, style);
    return items;
}

QString pcrCaption(const QString& column) {
    // Takes the clinical record's wording of a CF4 check item; the column passed must be one the
    // lookup knows, as its result is dereferenced.
    return cf4CheckItem(column)->printed.pcr;
}

// ---- Page 1 -------------------------------------------------------------

// Page 1 is one band that keeps its height: what is pushed below it does
// not print.
constexpr qreal pageOneHeight = 276.0;
constexpr qreal valueHeight = 4.3; // a value one line high, as designed
const TextStyle pageOneLabel = tahoma(8.25, true);
const TextStyle pageOneValue = tahoma(9.75);

// A text on ruled lines, one item per line: `lines` of them as designed,
// more when the text needs them and `grows`; what does not fit is cut.
struct RuledLines {
    QList<Item> items;
    qreal growth = 0; // how far the lines reach below the designed box
    bool cut = false; // the text has more lines than are shown
};

// Wraps the text to the width, then draws a text item and a rule per shown line. With one designed
// line, no gap and growing, a text of 3 wrapped lines gives shown 3, pitch 4.3, growth 8.6 and cut
// false. With four designed lines, not growing, 6 wrapped lines give shown 4, growth 0 and cut
// true. An empty text still draws its designed blank rules.
RuledLines ruledLines(const report::ReportDataset& dataset, const QString& name,
                      const QPointF& topLeft, qreal width, int lines, qreal gap, bool grows) {
    const QStringList wrapped = report::wrappedLines(dataset.text(name), pageOneValue, width);
    const int shown = grows ? std::max(lines, int(wrapped.size())) : lines;
    const qreal pitch = valueHeight + gap;
    RuledLines ruled;
    for (int line = 0; line < shown; ++line) {
        const qreal top = topLeft.y() + pitch * line;
        if (line < wrapped.size())
            ruled.items << report::textItem({topLeft.x(), top, width, valueHeight}, wrapped[line],
                                            pageOneValue, dataset.ref(name));
        // The rule sits half the gap below the line's text, midway to the next line.
        const qreal ruleY = top + valueHeight + gap / 2;
        ruled.items << report::ruleItem({topLeft.x(), ruleY}, {topLeft.x() + width, ruleY}, 0.15);
    }
    ruled.growth = pitch * (shown - lines);
    ruled.cut = wrapped.size() > shown;
    return ruled;
}

// Page 1 from the top down: each part moved down by what grew above it.
// What of a part is pushed past the foot is left off, and the part named;
// a part that prints names its box that cuts its text, if any.
class PageOne {
public:
    // Items are shifted by push_ and tested against the foot one by one. An item past the foot is
    // dropped while the part's other items still print, and the part is named once however many it
    // loses; a lost part does not also report its cut box. The part's own growth is added
    // afterwards, so it moves the parts below it, never itself.
    void add(const QString& part, const QList<Item>& items, qreal growth = 0,
             const QString& cutBox = {}) {
        bool cut = false;
        for (Item item : items) {
            item.rect.translate(0, push_);
            if (item.rect.bottom() > pageOneHeight + tolerance)
                cut = true;
            else
                items_ << item;
        }
        if (cut)
            lost_ << part;
        else if (!cutBox.isEmpty())
            cutBoxes_.note(cutBox);
        push_ += growth;
    }
    const QList<Item>& items() const { return items_; }
    // One warning lists every lost part together; the cut boxes' warnings, named after the first
    // sheet, follow it.
    QStringList warnings() const {
        QStringList all;
        if (!lost_.isEmpty())
            all << QStringLiteral("The clinical record does not fit on one sheet: %1 will not "
                                  "print. Shorten it and print again.")
                       .arg(report::listed(lost_));
        return all + cutBoxes_.warnings(QStringLiteral("The clinical record's first sheet"));
    }

private:
    QList<Item> items_;
    QStringList lost_;
    report::CutBoxes cutBoxes_;
    // Total growth of the parts added so far; parts must be added from the top of the page down
    // for it to push the right ones.
    qreal push_ = 0;
};

QList<Item> label(const QRectF& rect, const char* text, const TextStyle& style = pageOneLabel) {
    return {report::labelItem(rect, QLatin1String(text), style)};
}

// The letterhead from the hospital's particulars and the title centred across the paper, then six
// particulars on one ruled row. Each particular is drawn from the dataset its member pointer
// names.
QList<Item> heading(const PcrData& data, const QString& letterheadPicture) {
    QList<Item> items = letterhead(data.db_HCI, {1.0, -0.6, 214.6, 34.0}, letterheadPicture);
    items << label({0, 34.3, letterPaper.width(), 5.5}, "PATIENT'S CLINICAL RECORD",
                   tahoma(11.25, true, Qt::AlignHCenter));
    struct Particular {
        const char* caption;
        qreal captionX;
        const report::ReportDataset PcrData::*dataset;
        const char* field;
        qreal x;
        qreal width;
    };
    const Particular particulars[] = {
        {"SURNAME", 10.1, &PcrData::db_Patient, "LASTNAME", 26.7, 25.7},
        {"FIRST NAME", 53.6, &PcrData::db_Patient, "FIRSTNAME", 73.4, 27.7},
        {"AGE", 101.5, &PcrData::db_Patient, "AGEYY", 109.1, 8.1},
        {"SEX", 118.5, &PcrData::db_HospRec, "GENDER", 127.0, 8.8},
        {"RM.#", 136.8, &PcrData::ds_Room, "ROOM", 146.3, 10.2},
        {"DATE ADMITTED", 157.0, &PcrData::db_IPD, "ADMITTED", 182.6, 22.4},
    };
    constexpr qreal valueTop = 49.3;
    for (const Particular& p : particulars) {
        const QRectF box(p.x, valueTop, p.width, valueHeight);
        // The caption's box runs from its own x to the value's and from 50.0 to the value's
        // bottom: for SURNAME, 16.6 wide and 49.3 + 4.3 − 50.0 = 3.6 high.
        items << label({p.captionX, 50.0, p.x - p.captionX, box.bottom() - 50.0}, p.caption,
                       oneLine(pageOneLabel));
        // The rooms come newest first: the first is the latest.
        const bool rooms = p.dataset == &PcrData::ds_Room;
        items << ruledValue(box, data.*p.dataset, field(p.field), oneLine(pageOneValue),
                            rooms ? 0 : -1);
    }
    return items;
}

constexpr qreal historyWidth = 195.0;

// A history of page 1: part names it in the page's warning, captionY places its caption, and value
// is the top-left of its ruled text.
struct History {
    const char* part;
    const char* caption;
    qreal captionY;
    const char* field;
    QPointF value;
    bool grows;
};

// The first four histories grow with their text; the immunizations keep
// their one line.
const History histories[] = {
    {"the past medical history",
     "PAST MEDICAL HISTORY:",
     55.5,
     "PASTMEDHISTORY",
     {10.0, 62.0},
     true},
    {"the family history", "FAMILY HISTORY", 68.4, "FAMHISTORY", {10.2, 74.9}, true},
    {"the OB-gyne/pediatric/surgical history",
     "OB-GYNE/PEDIATRIC/SURGICAL HISTORY",
     81.6,
     "OBSHISTORY",
     {10.0, 86.0},
     true},
    {"the nutritional status", "NUTRITIONAL STATUS", 92.5, "NUTSTATUS", {10.1, 97.1}, true},
    {"the immunizations", "IMMUNIZATIONS", 102.5, "IMMUNIZATIONS", {10.0, 108.4}, false},
};

// Each history is its own part with one designed line and no gap. A history wrapping to three
// lines grows by 2 × 4.3 = 8.6 and pushes every later part down that much. Immunizations pass
// grows false, so they never push and show only their first wrapped line.
void addHistories(PageOne& page, const PcrData& data) {
    for (const History& history : histories) {
        QList<Item> items = label({history.value.x(), history.captionY, 90.0, 4.0}, history.caption,
                                  oneLine(pageOneLabel));
        // Only the family history carries the relationship hint, set to the right of its caption.
        if (QLatin1String(history.field) == QLatin1String("FAMHISTORY"))
            items << label({38.0, history.captionY, 60.0, 4.0}, "(INDICATE RELATIONSHIP)",
                           oneLine(tahoma(8.25)));
        const RuledLines value = ruledLines(data.db_PCR, field(history.field), history.value,
                                            historyWidth, 1, 0, history.grows);
        page.add(QLatin1String(history.part), items + value.items, value.growth);
    }
}

// The review of systems as the clinical record prints it: its own column
// order, its own words.
const char* const reviewColumns[4][9] = {
    {"ALTEREDMENTALSENSORIUM", "ABDOMINALCRAMP", "ANOREXIA", "BLEEDINGGUMS", "BODYWEAKNESS",
     "BLURREDVISION", "CHESTPAIN", "CONSTIPATION", "COUGH"},
    {"DIARRHEA", "DIZZINESS", "DYSPHAGIA", "DYSPNEA", "DYSURIA", "EPISTAXIS", "FEVER",
     "FREQOFURINATION", "HEADACHE"},
    {"HEMATEMESIS", "HEMATURIA", "HEMOPTYSIS", "IRRITABILITY", "JAUNDICE", "LOWEREXTREMITYEDEMA",
     "MYALGIA", "ORTHOPNEA", "PAIN"},
    {"PALPITATIONS", "SEIZURES", "SKINRASHES", "STOOLBLOODY", "SWEATS", "URGENCYOFURINATION",
     "VOMITING", "WEIGHTLOSS", "PERTINENT_OTHERS"},
};
const qreal reviewBoxX[] = {13.4, 61.8, 107.4, 157.1};
const qreal reviewLabelX[] = {19.5, 68.3, 114.6, 164.0};
const qreal reviewRowY[] = {120.9, 127.4, 133.6, 140.0, 146.3, 152.4, 158.5, 164.9, 170.8};

// Four columns of nine check items, with each row sharing its y across columns. A label runs to
// 0.5 short of the next column's box, the last column's to the paper's edge. The others item takes
// 6.75 points against 8.25 for the rest.
QList<Item> reviewOfSystems(const PcrData& data) {
    QList<Item> items = label({12.3, 113.7, 60.0, 4.0}, "REVIEW OF SYSTEMS:");
    for (int column = 0; column < 4; ++column) {
        const qreal labelEnd = column < 3 ? reviewBoxX[column + 1] - 0.5 : letterPaper.width();
        for (int row = 0; row < 9; ++row) {
            const QString name = QLatin1String(reviewColumns[column][row]);
            const qreal y = reviewRowY[row];
            const bool others = name == signsAndSymptoms::othersColumn;
            const TextStyle style =
                oneLine(tahoma(others ? 6.75 : 8.25, true, Qt::AlignLeft | Qt::AlignVCenter));
            items << checkItem({reviewBoxX[column], y, 6.0, 5.0},
                               {reviewLabelX[column], y, labelEnd - reviewLabelX[column], 5.0},
                               data.db_RFA, name, pcrCaption(name), style);
        }
    }
    // Written over the blanks of the pain's and the other symptoms' labels.
    const QString site = signsAndSymptoms::painSiteColumn;
    const QString others = signsAndSymptoms::othersTextColumn;
    items << report::textItem({123.8, 169.6, 22.0, 4.6}, data.db_RFA.text(site),
                              oneLine(pageOneValue), data.db_RFA.ref(site))
          << report::textItem({174.0, 170.4, 47.4, 4.6}, data.db_RFA.text(others),
                              oneLine(pageOneValue), data.db_RFA.ref(others));
    return items;
}

// A part of page 1 whose box keeps its size, and the box's caption when
// it cuts its text.
struct BoxedPart {
    QList<Item> items;
    QString cutBox;
};

// One value box of designed line height that never grows; when its text is not shown whole, the
// caption goes out as the cut box's name.
BoxedPart chiefComplaint(const PcrData& data) {
    const char* caption = "CHIEF COMPLAINT(S)";
    const QList<Item> value = ruledValue({10.3, 184.3, 194.6, valueHeight}, data.db_PCR,
                                         field("CHIEFCOMP"), pageOneValue);
    return {label({10.5, 177.1, 90.0, 4.0}, caption) + value,
            report::showsWhole(value.first()) ? QString() : QLatin1String(caption)};
}

// As many ruled lines as the box holds, 1.3 mm between them.
BoxedPart briefHistory(const PcrData& data) {
    constexpr qreal gap = 1.3;
    constexpr qreal boxHeight = 24.3;
    // How many lines of pitch 4.3 + 1.3 fit after the first: (24.3 − 4.3) / 5.6 = 3.57, floored to
    // 3, plus the first gives 4 lines.
    const int lines = int(std::floor((boxHeight - valueHeight) / (valueHeight + gap))) + 1;
    const QString caption = QStringLiteral("BREIF HISTORY OF PRESENT ILLNESS/MEDICO LEGAL CASE");
    const RuledLines value =
        ruledLines(data.db_PCR, field("NOI"), {11.3, 198.2}, 193.2, lines, gap, false);
    const Item title =
        report::labelItem({11.0, 190.8, 120.0, 4.0}, caption + QLatin1Char(':'), pageOneLabel);
    // The part reports a cut when its text wraps to more than those four lines; the name leaves
    // off the title's colon.
    return {QList<Item>{title} + value.items, value.cut ? caption : QString()};
}

// Six vital signs on one row; each caption is right-aligned in a 9 mm box ending 0.5 before its
// value's box.
QList<Item> vitalSigns(const PcrData& data) {
    QList<Item> items = label({10.8, 226.7, 27.0, 4.0}, "VITAL SIGNS:");
    const std::pair<const char*, qreal> vitals[] = {{"BP", 38.3},    {"HR", 67.6},  {"RR", 95.6},
                                                    {"TEMP", 127.6}, {"WT", 155.6}, {"HT", 183.6}};
    for (const auto& [name, x] : vitals) {
        const QRectF box(x, 227.7, 20.7, valueHeight);
        items << label({x - 9.5, box.top(), 9.0, valueHeight}, name,
                       oneLine(tahoma(8.25, true, Qt::AlignRight)))
              << ruledValue(box, data.db_PCR, field(name), oneLine(pageOneValue));
    }
    return items;
}

// Boxed parts keep their size, so they add no growth and only report their cut box.
void add(PageOne& page, const QString& part, const BoxedPart& boxed) {
    page.add(part, boxed.items, 0, boxed.cutBox);
}

// Parts are added in top-down order, which push_ needs; the sheet has letter paper and empty page
// margins, the items carrying their own positions.
report::Sheet pageOne(const PcrData& data, const QString& letterheadPicture,
                      QStringList& warnings) {
    PageOne page;
    page.add(QStringLiteral("the patient's particulars"), heading(data, letterheadPicture));
    addHistories(page, data);
    page.add(QStringLiteral("the review of systems"), reviewOfSystems(data));
    add(page, QStringLiteral("the chief complaint"), chiefComplaint(data));
    add(page, QStringLiteral("the brief history of present illness"), briefHistory(data));
    page.add(QStringLiteral("the vital signs"), vitalSigns(data));
    warnings << page.warnings();
    return report::Sheet{{letterPaper, {}}, page.items()};
}

// ---- Page 2 -------------------------------------------------------------

constexpr qreal margin = 10.0;
// The width between the margins: 215.9 − 2 × 10 = 195.9.
constexpr qreal width = 195.9;
constexpr qreal ruledGap = 1.3; // between the ruled lines of a growing text
const qreal checkBoxX[] = {36.0, 69.2, 115.0, 158.5};
const qreal checkLabelX[] = {42.7, 75.9, 121.7, 165.0};
constexpr qreal checkRowPitch = 6.0;

// Wraps an item with BandItem's default fit, as against the Grow fit the assessments' texts use.
BandItem fixed(Item item) {
    return BandItem{std::move(item)};
}

void addFixed(Band& band, const QList<Item>& items) {
    for (const Item& item : items)
        band.items << fixed(item);
}

Item bandLabel(const QRectF& rect, const char* text, const TextStyle& style = narrow(9.75)) {
    return report::labelItem(rect, QLatin1String(text), oneLine(style));
}

// A text on ruled lines from `topLeft`, growing the band below its one
// designed line; an empty text keeps its blank rule.
void addRuledText(Band& band, const report::ReportDataset& dataset, const QString& field,
                  const TextStyle& style, const QPointF& topLeft, qreal textWidth) {
    const report::RuledText ruled = report::ruledText(dataset.text(field), style, topLeft,
                                                      textWidth, ruledGap, dataset.ref(field));
    // One line's height in this style, measured on a single letter, sets the pitch of the blank
    // rule and of the band's designed line.
    const qreal lineHeight = report::textHeight(QStringLiteral("X"), style, textWidth);
    const qreal pitch = lineHeight + ruledGap;
    // When the ruled text yields no items, one blank rule is drawn where the first line's rule
    // would be: a line height plus half the gap below the top.
    if (ruled.items.isEmpty()) {
        const qreal y = topLeft.y() + lineHeight + ruledGap / 2;
        band.items << fixed(report::ruleItem({topLeft.x(), y}, {topLeft.x() + textWidth, y}, 0.15));
    }
    band.items << ruled.items;
    // The band's designed height already holds one line, so it grows only by what the ruled text
    // needs beyond one pitch, and never shrinks.
    band.height += std::max<qreal>(0, ruled.height - pitch);
}

// The check items of a system, four to a row from `top`, each label
// reaching to the next box in its row or to `rowEnd`: by default the paper's
// edge, which the longest captions of the last column need.
void addCheckItems(Band& band, const PcrData& data, const ExamSystem& system, qreal top,
                   qreal rowEnd = width + margin) {
    // Boxes fill rows of four from the left: box 5 is column 1 of row 1, at top + 6.0. A label
    // ends 0.5 short of the next box in its row, or at rowEnd for the fourth or the system's last
    // box.
    const std::vector<ExamItem> boxes = system.boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const size_t column = i % 4;
        const bool lastInRow = column == 3 || i + 1 == boxes.size();
        const qreal labelEnd = lastInRow ? rowEnd : checkBoxX[column + 1] - 0.5;
        const qreal y = top + checkRowPitch * qreal(i / 4);
        const QString name = boxes[i].column;
        // The longest caption takes a smaller size to keep to its column.
        const qreal points = name == QLatin1String("GUDISCHARGE") ? 6.75 : 8.25;
        addFixed(band, checkItem({checkBoxX[column], y, 6.0, 5.0},
                                 {checkLabelX[column], y, labelEnd - checkLabelX[column], 5.0},
                                 data.db_RFA, name, boxes[i].printed.pcr,
                                 oneLine(narrow(points, true, Qt::AlignLeft | Qt::AlignVCenter))));
    }
}

Band generalSurvey(const PcrData& data) {
    Band band{13.3};
    band.items << fixed(bandLabel({2.0, 0.1, 80.0, 6.0}, "PHYSICAL EXAMINATION:", narrow(12)))
               << fixed(bandLabel({2.0, 6.9, 33.0, 5.0}, "GENERAL SURVEY:"));
    // The check labels stop 0.5 short of the sensorium text so the two do not overlap; 107.1 +
    // 88.0 = 195.1 keeps the text within the 195.9 width.
    const QPointF sensorium(107.1, 6.9);
    addCheckItems(band, data, examSystem(cf4SystemOrder[0]), 6.9, sensorium.x() - 0.5);
    addRuledText(band, data.db_RFA, field("GENALTEREDSENSORIUMTXT"), narrow(9, false), sensorium,
                 88.0);
    return band;
}

Band vitalSignsBand(const PcrData& data) {
    Band band{7.4};
    band.items << fixed(bandLabel({2.0, 1.0, 40.0, 5.0}, "VITAL SIGNS:"));
    // Each caption is right-aligned in a 10 mm box ending 0.5 before its 28 mm value box.
    const std::tuple<const char*, const char*, qreal> vitals[] = {{"BP:", "VITALBP", 45.0},
                                                                  {"HR:", "VITALHR", 83.5},
                                                                  {"RR:", "VITALRR", 122.5},
                                                                  {"Temp:", "VITALTEMP", 163.3}};
    for (const auto& [caption, name, x] : vitals) {
        band.items << fixed(
            bandLabel({x - 10.5, 1.0, 10.0, 5.0}, caption, narrow(9.75, true, Qt::AlignRight)));
        addFixed(band, ruledValue({x, 1.0, 28.0, 5.0}, data.db_RFA, field(name),
                                  oneLine(report::textStyle(Face::Arial, 9))));
    }
    return band;
}

// The heading in the left column and the check items from 0.5 down; the caller gives the designed
// height that fits the system's rows.
Band systemBand(const PcrData& data, const ExamSystem& system, qreal height) {
    Band band{height};
    band.items << fixed(report::labelItem(
        {2.0, 0.5, 33.5, 5.0}, QString(system.heading) + QLatin1Char(':'), oneLine(narrow(9.75))));
    addCheckItems(band, data, system, 0.5);
    return band;
}

Band othersBand(const PcrData& data, const ExamSystem& system) {
    Band band{6.0};
    band.items << fixed(bandLabel({36.0, 0.5, 12.0, 5.0}, "Others:", narrow(9)));
    // The system's own free-text column, growing the band as it wraps.
    addRuledText(band, data.db_RFA, system.others, narrow(9.75, false), {48.0, 0.5}, 147.0);
    return band;
}

// The pain assessment and the neurological examination, each growing with
// its text and the second pushed down by the first: two bands, one above
// the other as designed.
QList<Band> assessmentBands(const PcrData& data) {
    const QString pain = QStringLiteral("PAINASSESS");
    const QString neuro = QStringLiteral("NEUROEXAM");
    Band painBand{11.3};
    painBand.items << fixed(bandLabel({2.5, 1.0, 100.0, 5.0}, "PAIN ASSESSMENT (IF APPLICABLE)"))
                   << BandItem{report::textItem({2.3, 6.0, 193.0, 5.0}, data.db_PCR.text(pain),
                                                tahoma(9.75), data.db_PCR.ref(pain)),
                               BandItem::Fit::Grow};
    Band neuroBand{10.9};
    neuroBand.items << fixed(bandLabel({2.2, 0, 100.0, 5.0}, "NUEROLOGIC EXAM (IF APPLICABLE)"))
                    << BandItem{report::textItem({2.0, 5.0, 193.0, 5.0}, data.db_PCR.text(neuro),
                                                 tahoma(9.75), data.db_PCR.ref(neuro)),
                                BandItem::Fit::Grow};
    return {painBand, neuroBand};
}

// The medical abstract's impression, not the admission's admitting
// diagnosis.
Band admittingDiagnosis(const PcrData& data) {
    Band band{6.0};
    band.items << fixed(bandLabel({2.0, 0.5, 36.0, 5.0}, "ADMITTING DIAGNOSIS:"));
    // The impression wraps on ruled lines from 38.7 to 194.7, growing the band below its first
    // line.
    addRuledText(band, data.db_MedAbs1, field("IMPRESSION"), tahoma(9.75), {38.7, 0.5}, 156.0);
    return band;
}

Band physicians(const PcrData& data) {
    // Three ruled lines at 1, 7 and 13, which the designed 19.0 holds: the last ends at 18.
    Band band{19.0};
    struct Line {
        const char* caption;
        qreal y;
        const report::ReportDataset PcrData::*dataset;
        const char* field;
        qreal x;
        qreal width;
    };
    const Line lines[] = {
        {"ADMITTING PHYSICIAN:", 1.0, &PcrData::db_RFA1, "KIVNAME", 40.7, 154.0},
        {"ATTENDING PHYSICIAN'S NAME & SIGNATURE:", 7.0, &PcrData::db_IPD, "ATNDGPHYSNAME", 71.4,
         123.0},
        {"DATE DISCHARGED:", 13.0, &PcrData::db_IPD, "DATE", 34.0, 161.0},
    };
    for (const Line& line : lines) {
        band.items << fixed(bandLabel({2.0, line.y, line.x - 2.5, 5.0}, line.caption));
        addFixed(band, ruledValue({line.x, line.y, line.width, 5.0}, data.*line.dataset,
                                  field(line.field), oneLine(tahoma(9.75))));
    }
    return band;
}

// The designed heights of the systems' bands, in the order they print.
const std::pair<int, qreal> systemBands[] = {
    {cf4SystemOrder[1], 13.0}, {cf4SystemOrder[2], 13.0}, {cf4SystemOrder[3], 13.0},
    {cf4SystemOrder[4], 13.0}, {cf4SystemOrder[5], 8.0},  {cf4SystemOrder[6], 18.5},
    {cf4SystemOrder[7], 12.5},
};

// Margins of 10 all round and a footer band carrying the form code in the sheet frame; bands are
// added in print order and the flow breaks them over sheets.
QList<report::Sheet> pageTwo(const PcrData& data) {
    const report::PageSetup page{letterPaper, {margin, margin, margin, margin}};
    report::SheetFrame frame;
    frame.footer = Band{6.0};
    frame.footer.items << fixed(report::labelItem({170.0, 1.0, 25.9, 4.0},
                                                  QStringLiteral("F-ER-16.00"),
                                                  report::textStyle(Face::Arial, 8.25)));
    report::BandFlow flow(page, frame);
    flow.add(generalSurvey(data));
    flow.add(vitalSignsBand(data));
    // Systems 1 to 7 of the CF4 order, with system 0 going into the general survey; each band is
    // followed by its Others line. The designed heights fit rows of 5 mm boxes 6 apart: 8.0 holds
    // one row, 12.5 and 13.0 two, 18.5 three.
    for (const auto& [system, height] : systemBands) {
        flow.add(systemBand(data, examSystem(system), height));
        flow.add(othersBand(data, examSystem(system)));
    }
    for (const Band& band : assessmentBands(data))
        flow.add(band);
    flow.add(admittingDiagnosis(data));
    flow.add(physicians(data));
    return flow.sheets();
}

} // namespace

// Page 1 goes first, its warnings going straight into the document; page 2's sheets follow, adding
// no warnings.
report::Document pcrReport(const PcrData& data, const FormImages& images) {
    report::Document document;
    document.sheets << pageOne(data, images.letterhead, document.warnings) << pageTwo(data);
    return document;
}

} // namespace kiv
