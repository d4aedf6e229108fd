/*
 * Builds the list of every printed field of the CF4 front page for one layout, each placed in mm
 * from the printable area's top-left. Each section builder creates its fields with the text, mark
 * and centred helpers and tags them with their section through inPart. cf4FrontFields joins the
 * sections in page order. It then lowers each field by cf4PartDrop for its section. For the long
 * layout it also makes the two diagnosis boxes taller and moves the case-rate codes. The drawn
 * form applies the same cf4PartDrop to its captions, so labels and fields move together.
 */
#include "forms/Cf4FrontFields.h"

#include "data/Cf4Items.h"

namespace kiv {

namespace {

using Kind = Cf4FrontField::Kind;
using Label = Cf4FrontField::Label;

// The height in mm that cf4FrontFields gives both diagnosis boxes in the long layout, twice the 12
// mm they have on the normal page.
constexpr qreal tall = 24.0; // the long layout's diagnosis boxes

// Builds a text field. Kind, alignment, point size and part keep the struct's defaults (Text,
// left, 8.25 pt, Top) until a caller or inPart changes them. A labelWidth of 0 lets the label take
// the box's width.
Cf4FrontField text(const char* dataset, const char* field, QRectF box, const char* label,
                   Label labelAt = Label::Above, qreal labelWidth = 0) {
    Cf4FrontField f;
    f.dataset = QLatin1String(dataset);
    f.field = QLatin1String(field);
    f.box = box;
    f.label = QLatin1String(label);
    f.labelAt = labelAt;
    f.labelWidth = labelWidth;
    return f;
}

// Takes the field by value and returns the centred copy, so it can wrap a text(...) call directly.
Cf4FrontField centred(Cf4FrontField f) {
    f.alignment = Qt::AlignHCenter;
    return f;
}

// A check-box field: the same as a text field but of kind Mark, which values() draws as a mark or
// leaves empty. Its label sits to the right by default, as on the form's check items.
Cf4FrontField mark(const char* dataset, const char* field, QRectF box, const char* label,
                   Label labelAt = Label::Right, qreal labelWidth = 0) {
    Cf4FrontField f = text(dataset, field, box, label, labelAt, labelWidth);
    f.kind = Kind::Mark;
    return f;
}

// Stamps every field with its part, which later picks its drop in the long layout. A field left
// outside inPart would stay in Top and never move.
QList<Cf4FrontField> inPart(Cf4Part part, QList<Cf4FrontField> fields) {
    for (Cf4FrontField& f : fields)
        f.part = part;
    return fields;
}

// I. the institution, II. the patient down to the case rates.
QList<Cf4FrontField> topFields() {
    // The two diagnoses are built apart so they can get the smaller 6.75 pt size. At 12 mm tall
    // they are framed, not ruled, by the front page's fieldBox.
    Cf4FrontField admitting =
        text("db_Patient", "ADMITINGDIAGNOSIS", {2.0, 89.5, 66.0, 12.0}, "6. Admitting Diagnosis");
    admitting.points = 6.75;
    Cf4FrontField discharge = text("db_Patient", "PRINCIPALDIAGNOSIS", {68.3, 89.5, 68.0, 12.0},
                                   "7. Discharge Diagnosis");
    discharge.points = 6.75;
    // The Sex marks label in opposite directions: Male's 12 mm caption ends just left of its box,
    // while Female's starts just right of its box.
    return inPart(
        Cf4Part::Top,
        {text("db_HCI", "HOSPITAL", {4.0, 42.9, 109.0, 5.0}, "1. Name of Health Care Institution"),
         text("db_HCI", "PHICACCREDITATIONNO", {116.0, 42.9, 71.0, 5.0}, "2. Accreditation Number"),
         text("db_HCI", "ADDRESS", {4.0, 51.9, 164.0, 5.0},
              "3. Address of Health Care Institution"),
         centred(text("db_HCI", "ZIPCODE", {169.0, 51.8, 19.0, 5.0}, "Zip Code")),
         centred(text("db_Patient", "LASTNAME", {3.5, 67.1, 39.0, 5.0},
                      "1. Name of Patient: Last Name")),
         centred(text("db_Patient", "FIRSTNAME", {45.0, 67.1, 39.0, 5.0}, "First Name")),
         centred(text("db_Patient", "MIDDLENAME", {90.0, 67.1, 39.0, 5.0}, "Middle Name")),
         text("db_Patient", "PHICPATIDNO", {145.0, 67.0, 39.0, 5.0}, "2. PIN"),
         text("db_Patient", "AGEYY", {145.0, 75.0, 39.0, 5.0}, "3. Age"),
         mark("db_Patient", "SEXM", {156.1, 79.5, 3.0, 4.0}, "4. Sex: Male", Label::Left, 12.0),
         mark("db_Patient", "SEXF", {168.3, 80.0, 3.0, 4.0}, "Female", Label::Right, 12.0),
         text("db_Patient", "CHIEFCOMPLAINT", {4.0, 82.3, 131.0, 5.0}, "5. Chief Complaint"),
         admitting, discharge,
         text("db_Patient", "ICDCODE1", {145.0, 91.0, 39.0, 5.0}, "8. a. First Case Rate Code"),
         text("db_Patient", "ICDCODE2", {145.0, 98.0, 39.0, 5.0}, "b. Second Case Rate Code")});
}

// Eight digit cells (month, day, year) and four (hour, minute) with AM/PM,
// each digit in the middle of its cell, clear of the cell's frame.
QList<Cf4FrontField> momentCells(const char* prefix, qreal dateY, const QList<qreal>& dateX,
                                 qreal timeY, qreal amX, qreal amY, const char* dateLabel,
                                 const char* timeLabel) {
    // Each field name is the prefix plus a part name: prefix "ADM" gives ADMM1 … ADMY4, ADMH1 …
    // ADMMIN2, ADMAM and ADMPM. Only the first date cell and the first time cell carry a label,
    // drawn to their left. The rest use Label::None, so nothing is drawn beside them. dateX must
    // hold at least eight positions.
    QList<Cf4FrontField> fields;
    const QString p = QLatin1String(prefix);
    const QStringList dateParts{"M1", "M2", "D1", "D2", "Y1", "Y2", "Y3", "Y4"};
    for (int i = 0; i < 8; ++i) {
        // The field is set after text() because text() takes a const char*, while the name is a
        // QString built from the prefix.
        Cf4FrontField cell =
            centred(text("db_Patient", "", {dateX[i], dateY, 4.0, 4.0}, i == 0 ? dateLabel : "",
                         i == 0 ? Label::Left : Label::None, 27.0));
        cell.field = p + dateParts[i];
        fields << cell;
    }
    const QStringList timeParts{"H1", "H2", "MIN1", "MIN2"};
    // Both moments share these x positions; only timeY differs between them.
    const qreal timeX[] = {133.7, 138.7, 145.2, 150.3};
    for (int i = 0; i < 4; ++i) {
        Cf4FrontField cell =
            centred(text("db_Patient", "", {timeX[i], timeY, 4.0, 4.0}, i == 0 ? timeLabel : "",
                         i == 0 ? Label::Left : Label::None, 25.0));
        cell.field = p + timeParts[i];
        fields << cell;
    }
    // The caller chooses the AM box's x. PM sits at a fixed 164.7 mm on every row.
    Cf4FrontField am = mark("db_Patient", "", {amX, amY, 3.0, 4.0}, "AM", Label::Right, 5.0);
    am.field = p + QStringLiteral("AM");
    Cf4FrontField pm = mark("db_Patient", "", {164.7, amY, 3.0, 4.0}, "PM", Label::Right, 5.0);
    pm.field = p + QStringLiteral("PM");
    // Returns 14 fields per moment, in order: eight date cells, four time cells, AM, then PM.
    return fields << am << pm;
}

QList<Cf4FrontField> dateFields() {
    // Builds the admission row and the discharge row, 28 cells in all, all in the Dates part, so
    // both drop by 12.1 mm in the long layout.
    return inPart(Cf4Part::Dates,
                  momentCells("ADM", 103.2, {31.9, 36.2, 43.5, 48.3, 55.1, 59.7, 64.4, 68.9}, 103.3,
                              155.5, 103.3, "9. a. Date Admitted:", "b. Time Admitted:") +
                      momentCells("DIS", 111.3, {31.9, 36.5, 43.3, 48.1, 55.2, 60.0, 64.5, 69.0},
                                  111.1, 155.7, 111.3,
                                  "10. a. Date Discharged:", "b. Time Discharged:"));
}

// The history boxes use three separate parts because the long layout lowers each of them by a
// slightly different amount.
QList<Cf4FrontField> historyFields() {
    QList<Cf4FrontField> fields = inPart(
        Cf4Part::History, {text("db_RFA1", "HISTORYOFPRESENTILLNESS", {4.0, 124.0, 183.0, 30.0},
                                "1. History of Present Illness")});
    fields += inPart(Cf4Part::PastHistory,
                     {text("db_RFA1", "PERTINENTMEDHISTORY", {4.0, 162.0, 183.0, 17.0},
                           "2. a. Pertinent Past Medical History")});
    // The labels carry the form's own brackets and dashes. Printed left of their boxes, they read
    // "G P ( T - P - A - L )   LMP" across the row.
    fields += inPart(
        Cf4Part::ObGyn,
        {centred(text("db_RFA1", "GRAVIDITY", {6.1, 183.5, 6.0, 4.0}, "G", Label::Left, 2.0)),
         centred(text("db_RFA1", "PARITY", {17.0, 183.2, 6.0, 4.0}, "P", Label::Left, 2.5)),
         centred(text("db_RFA1", "FULLTERM", {27.0, 183.0, 6.0, 4.0}, "( T", Label::Left, 3.5)),
         centred(text("db_RFA1", "PREMATURE", {36.5, 183.0, 6.0, 4.0}, "- P", Label::Left, 3.0)),
         centred(text("db_RFA1", "ABORTION", {46.3, 183.0, 6.0, 4.0}, "- A", Label::Left, 3.0)),
         centred(text("db_RFA1", "LIVING", {56.0, 183.0, 6.0, 4.0}, "- L", Label::Left, 3.0)),
         centred(text("db_RFA1", "LMP", {72.0, 183.0, 23.0, 4.0}, ")   LMP", Label::Left, 9.0)),
         mark("db_RFA1", "OBGYN_NAY", {99.2, 183.0, 4.0, 4.0}, "NA", Label::Right, 5.0)});
    return fields;
}

// The printed caption of a check item.
const char* printedCaption(const char* column) {
    // Looks up the check item for `column` and returns its CF4 caption. text() then turns that
    // caption into the field's label.
    return cf4CheckItem(QLatin1String(column))->printed.cf4.data();
}

QList<Cf4FrontField> signFields() {
    // The form's own arrangement, down each of four columns.
    static const char* const items[4][9] = {
        {"ALTEREDMENTALSENSORIUM", "ABDOMINALCRAMP", "ANOREXIA", "BLEEDINGGUMS", "BODYWEAKNESS",
         "BLURREDVISION", "CHESTPAIN", "CONSTIPATION", "COUGH"},
        {"DIARRHEA", "DIZZINESS", "DYSPHAGIA", "DYSPNEA", "DYSURIA", "EPISTAXIS", "FEVER",
         "FREQOFURINATION", "HEADACHE"},
        {"HEMATEMESIS", "HEMATURIA", "HEMOPTYSIS", "IRRITABILITY", "JAUNDICE",
         "LOWEREXTREMITYEDEMA", "MYALGIA", "ORTHOPNEA", "PAIN"},
        {"PALPITATIONS", "SEIZURES", "SKINRASHES", "STOOLBLOODY", "SWEATS", "URGENCYOFURINATION",
         "VOMITING", "WEIGHTLOSS", "PERTINENT_OTHERS"}};
    // The x of each column's check boxes, in the same order as items' columns.
    const qreal columns[] = {4.9, 47.2, 86.9, 127.9};
    // The y of each row, shared by all four columns.
    const qreal rows[] = {197.6, 203.0, 208.2, 213.7, 219.2, 224.7, 230.5, 236.0, 241.5};
    QList<Cf4FrontField> fields;
    // Walks column by column, so the 36 marks are listed down each column in turn.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 9; ++r) {
            // Only PAIN (column 2, row 8) and PERTINENT_OTHERS (column 3, row 8) match. Their 6 mm
            // labels stop short of their text boxes: PAIN's label runs from 86.9 + 4 + 0.8 = 91.7
            // to 97.7, just before PAIN_SITE at 98.0.
            const bool last = r == 8 && c >= 2; // "Pain," and "Others:" leave room for their texts
            fields << mark("db_RFA", items[c][r], {columns[c], rows[r], 4.0, 4.0},
                           printedCaption(items[c][r]), Label::Right, last ? 6.0 : 36.0);
        }
    // The referral fields read db_IPD but belong to the Signs part, so they drop with the section
    // they are printed in.
    fields << centred(
                  text("db_RFA", "PAIN_SITE", {98.0, 240.0, 18.0, 4.0}, "site", Label::Right, 6.0))
           << text("db_RFA", "PERTINENT_OTHERS_STATE", {143.0, 242.0, 44.0, 4.0}, "", Label::None)
           << mark("db_IPD", "TRANSNO", {70.3, 253.5, 3.0, 4.0}, "No", Label::Right, 5.0)
           << mark("db_IPD", "TRANSYES", {82.3, 253.6, 3.0, 4.0}, "Yes", Label::Right, 5.0)
           << text("db_IPD", "TRANSREASON", {109.0, 254.0, 77.0, 4.0},
                   "Specify reason:", Label::Left, 18.0)
           << text("db_IPD", "NAMEREFHCI", {114.0, 260.0, 72.0, 4.0},
                   "Name of Originating HCI:", Label::Left, 28.0);
    return inPart(Cf4Part::Signs, fields);
}

QList<Cf4FrontField> generalFields(Cf4Layout layout) {
    // The long page's vital signs sit 1 mm further left.
    const qreal left = layout == Cf4Layout::LongDiagnosis ? 1.0 : 0.0;
    return inPart(
        Cf4Part::General,
        {mark("db_RFA", "GENAWAKE", {32.5, 274.8, 4.0, 4.0}, printedCaption("GENAWAKE"),
              Label::Right, 30.0),
         mark("db_RFA", "GENALTEREDSENSORIUM", {69.2, 274.8, 4.0, 4.0},
              printedCaption("GENALTEREDSENSORIUM"), Label::Right, 22.0),
         text("db_RFA", "GENALTEREDSENSORIUMTXT", {97.0, 275.0, 44.0, 4.0}, "", Label::None),
         centred(
             text("db_RFA", "VITALBP", {38.0 - left, 280.0, 23.0, 4.0}, "BP:", Label::Left, 6.0)),
         centred(
             text("db_RFA", "VITALHR", {75.0 - left, 280.0, 23.0, 4.0}, "HR:", Label::Left, 6.0)),
         centred(
             text("db_RFA", "VITALRR", {106.0 - left, 280.0, 23.0, 4.0}, "RR:", Label::Left, 6.0)),
         centred(text("db_RFA", "VITALTEMP", {142.0 - left, 280.0, 23.0, 4.0}, "Temp:", Label::Left,
                      8.0))});
}

// Places HEENT exam box i at column i % 4 and row i / 4. For example, i = 5 lands at x 68.9, y
// 291.5.
QList<Cf4FrontField> heentFields(Cf4Layout layout) {
    const qreal columns[] = {32.2, 68.9, 109.5, 146.5};
    const qreal rows[] = {286.2, 291.5};
    QList<Cf4FrontField> fields;
    const std::vector<ExamItem> boxes = examSystem(5).boxes(); // HEENT
    for (size_t i = 0; i < boxes.size(); ++i)
        fields << mark("db_RFA", boxes[i].column.data(), {columns[i % 4], rows[i / 4], 4.0, 4.0},
                       boxes[i].printed.cf4.data(), Label::Right, 34.0);
    // The long page has no room for it: it heads the continuation instead.
    if (layout == Cf4Layout::Normal)
        fields << text("db_RFA", "HEENOTH", {42.0, 298.0, 44.0, 4.0}, "Others:", Label::Left, 9.0);
    // The HEENOTH field, when present, is tagged Heent as well, so it drops with the boxes.
    return inPart(Cf4Part::Heent, fields);
}

} // namespace

// On the normal page every part stays where it is. On the long page only Top stays put, and the
// other parts drop by 11.6 to 13.2 mm. For example, a Signs box at y 197.6 prints at 209.7. The
// final return gives 0 for any value outside the listed cases.
qreal cf4PartDrop(Cf4Layout layout, Cf4Part part) {
    if (layout == Cf4Layout::Normal)
        return 0;
    switch (part) {
    case Cf4Part::Top:
        return 0;
    case Cf4Part::Dates:
    case Cf4Part::Signs:
        return 12.1;
    case Cf4Part::History:
        return 13.2;
    case Cf4Part::PastHistory:
        return 11.6;
    case Cf4Part::ObGyn:
    case Cf4Part::General:
        return 11.7;
    case Cf4Part::Heent:
        return 11.9;
    }
    return 0;
}

// Builds every field, moves each down by its part's drop, then applies the long layout's changes.
QList<Cf4FrontField> cf4FrontFields(Cf4Layout layout) {
    QList<Cf4FrontField> fields = topFields() + dateFields() + historyFields() + signFields() +
                                  generalFields(layout) + heentFields(layout);
    for (Cf4FrontField& f : fields) {
        // Top drops by 0, so the diagnosis and case-rate changes below are not shifted. Their
        // positions are the long page's own.
        f.box.translate(0, cf4PartDrop(layout, f.part));
        if (layout != Cf4Layout::LongDiagnosis)
            continue;
        // In the long layout the diagnosis boxes keep their top at 89.5 and now reach 113.5 mm.
        // moveTop places the case-rate codes at absolute positions, not offsets: 94.1 instead of
        // 91.0, and 108.1 instead of 98.0.
        if (f.field == QLatin1String("ADMITINGDIAGNOSIS") ||
            f.field == QLatin1String("PRINCIPALDIAGNOSIS"))
            f.box.setHeight(tall);
        else if (f.field == QLatin1String("ICDCODE1"))
            f.box.moveTop(94.1);
        else if (f.field == QLatin1String("ICDCODE2"))
            f.box.moveTop(108.1);
    }
    return fields;
}

} // namespace kiv
