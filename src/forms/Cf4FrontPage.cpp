/*
 * Turns the CF4 front-page fields into one report sheet. The sheet has either the given background
 * picture or a drawn form underneath, with the field values on top. Fields and captions are
 * measured in mm inside the 10 mm margins, so each item is shifted by the margin when it is
 * emitted. Captions also take their part's cf4PartDrop, while the fields already include theirs
 * from cf4FrontFields. Values are read from the Cf4Data dataset named by each field.
 */
#include "forms/Cf4FrontPage.h"

#include "forms/Cf4Data.h"
#include "forms/Cf4FrontFields.h"
#include "forms/report/Items.h"

namespace kiv {

namespace {

using report::Face;
using report::Item;
using report::TextStyle;

// Serves both as the sheet's margin on every side and as the offset that turns printable-area mm
// into paper positions.
constexpr qreal margin = 10.0;

// The style for captions without their own style and for labels placed above a box.
const TextStyle labelStyle =
    report::textStyle(Face::ArialNarrow, 6.0, Qt::AlignLeft | Qt::AlignBottom);

// A fixed piece of the drawn form. `part` picks how far it drops in the long layout. `boxed` adds
// a frame and indents the text 1 mm inside it.
struct Caption {
    QRectF rect;
    const char* text;
    Cf4Part part;
    TextStyle style = labelStyle;
    bool boxed = false;
};

QList<Caption> captions() {
    const TextStyle heading =
        report::textStyle(Face::Arial, 8.25, Qt::AlignLeft | Qt::AlignVCenter, true);
    const TextStyle group =
        report::textStyle(Face::ArialNarrow, 6.75, Qt::AlignLeft | Qt::AlignVCenter);
    const TextStyle centre = report::textStyle(Face::Arial, 8.0, Qt::AlignHCenter | Qt::AlignTop);
    return {
        {{0, 0, 60, 7},
         "PhilHealth",
         Cf4Part::Top,
         report::textStyle(Face::Arial, 16, Qt::AlignLeft | Qt::AlignTop, true)},
        {{0, 8, 60, 4}, "Your Partner in Health", Cf4Part::Top, group},
        {{40, 0, 107, 4}, "Republic of the Philippines", Cf4Part::Top, centre},
        {{40, 4, 107, 5},
         "PHILIPPINE HEALTH INSURANCE CORPORATION",
         Cf4Part::Top,
         report::textStyle(Face::Arial, 9.75, Qt::AlignHCenter | Qt::AlignTop, true)},
        {{40, 12, 107, 6},
         "PATIENT'S CLINICAL SUMMARY",
         Cf4Part::Top,
         report::textStyle(Face::Arial, 12, Qt::AlignHCenter | Qt::AlignTop, true)},
        {{150, 0, 37, 9},
         "CF4",
         Cf4Part::Top,
         report::textStyle(Face::Arial, 22, Qt::AlignRight | Qt::AlignTop, true)},
        {{150, 9, 37, 4},
         "(Claim Form 4)",
         Cf4Part::Top,
         report::textStyle(Face::Arial, 8, Qt::AlignRight | Qt::AlignTop)},
        {{40, 20, 107, 8},
         "IMPORTANT REMINDERS: PLEASE FILL OUT APPROPRIATE FIELDS. WRITE IN CAPITAL LETTERS "
         "AND CHECK THE APPROPRIATE BOXES.",
         Cf4Part::Top,
         report::textStyle(Face::ArialNarrow, 6.75, Qt::AlignHCenter | Qt::AlignTop, false, true)},
        {{150, 24, 37, 4}, "Series #", Cf4Part::Top, group, true},
        {{0, 34.5, 187, 4.5},
         "I. HEALTH CARE INSTITUTION (HCI) INFORMATION",
         Cf4Part::Top,
         heading,
         true},
        {{0, 58.5, 187, 4.5}, "II. PATIENT'S DATA", Cf4Part::Top, heading, true},
        {{0, 116.5, 187, 4.0}, "III. REASON FOR ADMISSION", Cf4Part::History, heading, true},
        {{4, 179.9, 60, 3.0}, "b. OB/GYN History:", Cf4Part::ObGyn},
        {{4, 193.6, 183, 3.2},
         "3. Pertinent Signs and Symptoms on Admission (tick applicable box/es):",
         Cf4Part::Signs,
         group},
        {{4, 253.5, 64, 4},
         "4. Referred from another Health Care Institution (HCI):",
         Cf4Part::Signs,
         group},
        {{0, 268.5, 187, 4.0},
         "5. Physical Examination on Admission (Pertinent Findings per System)",
         Cf4Part::General,
         heading},
        {{4, 274.8, 27, 4}, "General Survey:", Cf4Part::General, group},
        {{4, 280, 20, 4}, "Vital Signs:", Cf4Part::General, group},
        {{4, 286.2, 27, 4}, "HEENT:", Cf4Part::Heent, group},
    };
}

// Where a field's label goes, using labelWidth or else the box's width. Above gives a 2.6 mm strip
// ending 0.1 mm over the box. Right starts 0.8 mm after the box. Left ends 0.6 mm before it: SEXM
// at x 156.1 with a width of 12 gets 143.5 to 155.5. None yields an empty rect, though drawnForm
// never draws those labels.
QRectF labelRect(const Cf4FrontField& f) {
    const qreal width = f.labelWidth > 0 ? f.labelWidth : f.box.width();
    switch (f.labelAt) {
    case Cf4FrontField::Label::Above:
        return {f.box.left(), f.box.top() - 2.7, width, 2.6};
    case Cf4FrontField::Label::Right:
        return {f.box.right() + 0.8, f.box.top(), width, f.box.height()};
    case Cf4FrontField::Label::Left:
        return {f.box.left() - width - 0.6, f.box.top(), width, f.box.height()};
    case Cf4FrontField::Label::None:
        break;
    }
    return {};
}

// Left labels are right-aligned so their text ends next to the box. Above labels keep the
// bottom-aligned labelStyle, so they sit on the box's top edge.
TextStyle fieldLabelStyle(const Cf4FrontField& f) {
    switch (f.labelAt) {
    case Cf4FrontField::Label::Right:
        return report::textStyle(Face::ArialNarrow, 6.75, Qt::AlignLeft | Qt::AlignVCenter);
    case Cf4FrontField::Label::Left:
        return report::textStyle(Face::ArialNarrow, 6.75, Qt::AlignRight | Qt::AlignVCenter);
    default:
        return labelStyle;
    }
}

// The form's own lines: a writing line under one-line texts, a frame round
// check boxes, digit cells and short texts on the field's own edges, so that
// a value filling its field stays inside the drawn box. Text areas stand a
// little above and left of their text to leave its first letters air.
Item fieldBox(const Cf4FrontField& f) {
    // The kind and height decide the drawing. A text field from 4.5 up to 10 mm gets a bottom
    // rule: LASTNAME at 5 mm. A text field of 10 mm or more gets a frame pushed 0.3 mm up and
    // left: the 30 mm history. Any mark and any text under 4.5 mm gets a frame on its own edges: a
    // 4 mm date cell. The result is in printable-area mm until drawnForm shifts it.
    const qreal height = f.box.height();
    if (f.kind == Cf4FrontField::Kind::Text && height >= 4.5 && height < 10)
        return report::ruleItem(f.box.bottomLeft(), f.box.bottomRight(), 0.15);
    if (f.kind == Cf4FrontField::Kind::Text && height >= 10)
        return report::frameItem(f.box.adjusted(-0.3, -0.3, 0, 0), 0.2);
    return report::frameItem(f.box, 0.2);
}

// Captions are emitted first, each framed caption's frame just before its text, then each field's
// line or frame followed by its label.
QList<Item> drawnForm(Cf4Layout layout, const QList<Cf4FrontField>& fields) {
    const QPointF origin(margin, margin);
    QList<Item> items;
    for (const Caption& caption : captions()) {
        const QRectF rect =
            caption.rect.translated(origin).translated(0, cf4PartDrop(layout, caption.part));
        if (caption.boxed)
            items << report::frameItem(rect, 0.3);
        items << report::labelItem(caption.boxed ? rect.adjusted(1, 0, 0, 0) : rect,
                                   QLatin1String(caption.text), caption.style);
    }
    for (const Cf4FrontField& f : fields) {
        Item box = fieldBox(f);
        box.rect.translate(origin);
        items << box;
        // Skips the grouped cells that have Label::None and fields with an empty label, such as
        // PERTINENT_OTHERS_STATE.
        if (f.labelAt != Cf4FrontField::Label::None && !f.label.isEmpty())
            items << report::labelItem(labelRect(f).translated(origin), f.label,
                                       fieldLabelStyle(f));
    }
    return items;
}

// Each field draws in its own box. A mark prints only when its value counts as a mark; otherwise
// nothing is drawn there. A text always prints, even when empty, in Tahoma at the field's point
// size and alignment. Each item carries its dataset field's ref.
QList<Item> values(const Cf4Data& data, const QList<Cf4FrontField>& fields) {
    const QPointF origin(margin, margin);
    QList<Item> items;
    for (const Cf4FrontField& f : fields) {
        const report::ReportDataset& dataset = data.byName(f.dataset);
        const QString value = dataset.text(f.field);
        const QRectF box = f.box.translated(origin);
        if (f.kind == Cf4FrontField::Kind::Mark) {
            if (report::isMark(value))
                items << report::markItem(box, dataset.ref(f.field));
            continue;
        }
        TextStyle s = report::textStyle(Face::Tahoma, f.points, f.alignment, false, true);
        items << report::textItem(box, value, s, dataset.ref(f.field));
    }
    return items;
}

} // namespace

// Both branches use the same field list. Values are added after the background or the drawn form.
report::Sheet cf4FrontPage(const Cf4Data& data, Cf4Layout layout, const QString& background) {
    report::Sheet sheet{{cf4Paper, QMarginsF(margin, margin, margin, margin)}, {}};
    const QList<Cf4FrontField> fields = cf4FrontFields(layout);
    if (background.isEmpty()) {
        sheet.items << drawnForm(layout, fields);
    } else {
        sheet.items << report::imageItem(QRectF(QPointF(0, 0), cf4Paper), background,
                                         QStringLiteral("background"));
    }
    sheet.items << values(data, fields);
    return sheet;
}

} // namespace kiv
