/*
 * Draws the fixed parts of the CF3's two pages as report items: the masthead, boxed heading bars,
 * page frames, every printed caption, the follow-up grid's lines and headings, and the outlines
 * each value prints on. Captions are data (box, text, look) turned into label items through one
 * style table. The outlines come from the same field list the values print from. That list is
 * walked in order: runs of adjacent digit cells sharing a name stem become one divided box, and
 * every third consecutive run gets month, day and year captions under it. Each page function
 * returns its items in the order they are listed.
 */
#include "forms/Cf3Form.h"

#include "forms/report/Items.h"

namespace kiv {

namespace {

using report::Face;
using report::Item;
using report::TextStyle;

// A look says how a caption prints; styleOf maps each look to a face, size, alignment and weight.
enum class Look { Label, Right, Under, Heading, Section, Title };

// A caption holds its box in millimetres, its text as UTF-8, and its look, which is a plain label
// unless one is given.
struct Caption {
    QRectF rect;
    const char* text;
    Look look = Look::Label;
};

TextStyle styleOf(Look look) {
    switch (look) {
    case Look::Label:
        return report::textStyle(Face::ArialNarrow, 6.75, Qt::AlignLeft | Qt::AlignVCenter);
    case Look::Right:
        return report::textStyle(Face::ArialNarrow, 6.75, Qt::AlignRight | Qt::AlignVCenter);
    case Look::Under:
        return report::textStyle(Face::ArialNarrow, 5.5, Qt::AlignHCenter | Qt::AlignTop);
    case Look::Heading:
        return report::textStyle(Face::Arial, 8.25, Qt::AlignLeft | Qt::AlignVCenter, true);
    case Look::Section:
        return report::textStyle(Face::Arial, 7.5, Qt::AlignLeft | Qt::AlignVCenter, true);
    case Look::Title:
        // Title leaves the switch for the style below it, Arial 8 pt centred at the top, which is
        // also what any look not matched above gets.
        break;
    }
    return report::textStyle(Face::Arial, 8.0, Qt::AlignHCenter | Qt::AlignTop);
}

QList<Item> captions(const QList<Caption>& all) {
    QList<Item> items;
    for (const Caption& c : all)
        items << report::labelItem(c.rect, QString::fromUtf8(c.text), styleOf(c.look));
    return items;
}

// A boxed heading across the sheet.
QList<Item> headingBar(qreal y, const char* text) {
    // The bar spans x 5.0 to 210.9, the same width as both page frames, and its text starts 2 mm
    // inside.
    const QRectF bar(5.0, y, 205.9, 5.0);
    return {
        report::frameItem(bar, 0.3),
        report::labelItem(bar.adjusted(2.0, 0, 0, 0), QLatin1String(text), styleOf(Look::Heading))};
}

// The form's name and the insurer's, atop page 1.
QList<Item> masthead() {
    // Every masthead text is Arial aligned to the top of its box; only the horizontal alignment,
    // size and weight vary.
    const auto style = [](qreal points, Qt::Alignment alignment, bool bold = false) {
        return report::textStyle(Face::Arial, points, alignment | Qt::AlignTop, bold);
    };
    return {
        report::labelItem({9.0, 8.0, 50.0, 8.0}, QStringLiteral("PhilHealth"),
                          style(16, Qt::AlignLeft, true)),
        report::labelItem({9.0, 16.0, 50.0, 4.0}, QStringLiteral("Your Partner in Health"),
                          style(6.75, Qt::AlignLeft)),
        report::labelItem({55.0, 8.0, 105.0, 4.0}, QStringLiteral("Republic of the Philippines"),
                          style(8, Qt::AlignHCenter)),
        report::labelItem({55.0, 12.0, 105.0, 5.0},
                          QStringLiteral("PHILIPPINE HEALTH INSURANCE CORPORATION"),
                          style(9.75, Qt::AlignHCenter, true)),
        report::labelItem({160.0, 8.0, 47.0, 9.0}, QStringLiteral("CF3"),
                          style(22, Qt::AlignRight, true)),
        report::labelItem({160.0, 17.0, 47.0, 4.0}, QStringLiteral("(Claim Form 3)"),
                          style(8, Qt::AlignRight)),
        report::labelItem({160.0, 21.0, 47.0, 4.0}, QStringLiteral("Revised November 2013"),
                          style(7, Qt::AlignRight)),
        report::labelItem(
            {55.0, 27.0, 105.0, 8.0},
            QStringLiteral("IMPORTANT REMINDERS: PLEASE WRITE IN CAPITAL LETTERS "
                           "AND CHECK THE APPROPRIATE BOXES."),
            report::textStyle(Face::ArialNarrow, 6.75, Qt::AlignHCenter | Qt::AlignTop)),
    };
}

// The key a cell shares with the other cells of its group: the field's
// name without its last digit ("ADMM", "ADMD", "ACC").
QString groupOf(const Cf3Field& cell) {
    QString key = cell.field;
    // Only one trailing digit goes: ADMY4 becomes ADMY and ACC9 becomes ACC, while an empty name
    // or one ending in a letter comes back whole.
    if (!key.isEmpty() && key.back().isDigit())
        key.chop(1);
    return key;
}

// A row of cells drawn as one box divided half way between their centres,
// so neighbouring cells that overlap a little still read as one cell each.
QList<Item> cellGroup(const QList<QRectF>& cells) {
    // The box runs from the first cell's left to the last cell's right and takes its top and
    // bottom from the first cell alone; the only caller passes at least one cell.
    const QRectF outer(QPointF(cells.first().left(), cells.first().top()),
                       QPointF(cells.last().right(), cells.first().bottom()));
    QList<Item> items{report::frameItem(outer, 0.2)};
    for (int i = 1; i < cells.size(); ++i) {
        // With ADMM1 at 36.3 and ADMM2 at 40.0, both 4 mm wide, the centres are 38.3 and 42.0, so
        // the divider falls at 40.15, inside the 0.3 mm where the cells overlap.
        const qreal x = (cells[i - 1].center().x() + cells[i].center().x()) / 2;
        items << report::ruleItem({x, outer.top()}, {x, outer.bottom()}, 0.15);
    }
    return items;
}

// "month", "day" and "year" under the three groups of an eight-cell date.
QList<Item> dateCaptions(const QList<QRectF>& groupBoxes) {
    // groupBoxes needs at least three boxes, in the order month, day, year.
    const char* words[] = {"month", "day", "year"};
    QList<Item> items;
    for (int i = 0; i < 3; ++i) {
        const QRectF& box = groupBoxes[i];
        // Each caption is 4 mm wider than its group, so it is centred under it, and sits 0.2 mm
        // below the group's bottom.
        items << report::labelItem({box.left() - 2.0, box.bottom() + 0.2, box.width() + 4.0, 2.5},
                                   QLatin1String(words[i]), styleOf(Look::Under));
    }
    return items;
}

// The lines, cells and boxes the values print on.
QList<Item> outlines(const QList<Cf3Field>& fields) {
    QList<Item> items;
    // group holds the boxes of the run of digit cells now open; dateGroups holds the extents of
    // the runs closed since the last non-digit field.
    QList<QRectF> group;
    QList<QRectF> dateGroups;
    // The lambda draws the open run and records its extent; when that makes three runs, it emits
    // the date captions and starts counting again.
    auto closeGroup = [&] {
        if (group.isEmpty())
            return;
        items << cellGroup(group);
        dateGroups << group.first().united(group.last());
        group.clear();
        if (dateGroups.size() == 3) {
            items << dateCaptions(dateGroups);
            dateGroups.clear();
        }
    };
    for (int i = 0; i < fields.size(); ++i) {
        const Cf3Field& f = fields[i];
        // Check boxes also have a Cell outline but are marks, so they never join a run.
        const bool digitCell =
            f.outline == Cf3Field::Outline::Cell && f.kind == Cf3Field::Kind::Text;
        // A run ends at any other field or when the name stem changes: ADMM2 followed by ADMD1
        // closes the month run, and ADMY4 followed by ADMTIME closes the year run.
        if (!digitCell || (i > 0 && groupOf(fields[i - 1]) != groupOf(f)))
            closeGroup();
        // Clearing after the close means runs broken up by other fields never count toward three:
        // ACC1 to ACC9 followed by PATNAME leave a box but no date captions.
        if (!digitCell)
            dateGroups.clear();
        switch (f.outline) {
        case Cf3Field::Outline::Cell:
            if (digitCell)
                group << f.box;
            else
                items << report::frameItem(f.box, 0.2);
            break;
        case Cf3Field::Outline::Rule:
            items << report::ruleItem(f.box.bottomLeft(), f.box.bottomRight(), 0.15);
            break;
        case Cf3Field::Outline::Area:
            // Framed areas stand 0.8 mm clear of the text box on every side.
            items << report::frameItem(f.box.adjusted(-0.8, -0.8, 0.8, 0.8), 0.2);
            break;
        case Cf3Field::Outline::Grid:
            // Grid values get their lines from followUpGrid instead.
            break;
        }
    }
    // The list may end on digit cells, as page two does with the signing date, so the last run is
    // closed here.
    closeGroup();
    return items;
}

QList<Caption> partOneCaptions() {
    // The disposition captions share one row, 0.5 mm below the top of their 5 mm check boxes.
    const qreal disposition = 330.5;
    return {
        {{9.0, 57.2, 90.0, 4.0},
         "1. PhilHealth Accreditation No. (PAN) - Institutional Health Care Provider:"},
        {{9.0, 69.0, 128.0, 3.5}, "2. Name of Patient"},
        {{9.0, 77.3, 128.0, 2.5}, "Last Name, First Name, Middle Name", Look::Under},
        {{151.2, 67.0, 56.0, 3.5}, "3. Chief Complaint/Reason for Admission:"},
        {{9.0, 85.6, 26.5, 4.0}, "4. Date Admitted:"},
        {{83.0, 85.7, 25.0, 4.0}, "Time Admitted:", Look::Right},
        {{119.2, 85.7, 6.0, 4.0}, "AM"},
        {{137.2, 86.0, 6.0, 4.0}, "PM"},
        {{9.0, 97.0, 26.5, 4.0}, "5. Date Discharged:"},
        {{83.0, 97.0, 25.0, 4.0}, "Time Discharged:", Look::Right},
        {{119.4, 97.0, 6.0, 4.0}, "AM"},
        {{137.2, 97.3, 6.0, 4.0}, "PM"},
        {{9.0, 110.3, 198.0, 3.5}, "6. Brief History of Present Illness/OB History:"},
        {{9.0, 161.6, 198.0, 3.5}, "7. Physical Examination (Pertinent Findings per System)"},
        {{9.0, 167.0, 23.5, 4.0}, "General Survey:"},
        {{9.0, 176.0, 20.0, 4.0}, "Vital Signs:"},
        {{29.0, 176.0, 11.0, 4.0}, "BP:", Look::Right},
        {{52.6, 176.0, 5.2, 4.0}, "CR:", Look::Right},
        {{72.3, 176.0, 5.5, 4.0}, "RR:", Look::Right},
        {{90.5, 176.0, 19.5, 4.0}, "Temperature:", Look::Right},
        {{9.0, 186.2, 23.5, 4.0}, "HEENT:"},
        {{9.0, 196.7, 23.5, 4.0}, "Chest/Lungs:"},
        {{9.0, 206.7, 23.5, 4.0}, "CVS:"},
        {{126.0, 176.6, 35.5, 4.0}, "Abdomen:", Look::Right},
        {{126.0, 187.0, 35.5, 4.0}, "GU (IE):", Look::Right},
        {{126.0, 196.2, 35.5, 4.0}, "Skin/Extremities:", Look::Right},
        {{126.0, 206.4, 35.5, 4.0}, "Neuro Examination:", Look::Right},
        {{7.0, 228.3, 200.0, 3.5},
         "8. Course in the Wards (attach additional sheets if necessary):"},
        {{7.0, 284.3, 200.0, 3.5},
         "9. Pertinent Laboratory and Diagnostic Findings: (CBC, Urinalysis, Fecalysis, X-ray, "
         "Biopsy, etc.)"},
        {{9.0, disposition, 38.0, 4.0}, "10. Disposition on Discharge:"},
        {{53.0, disposition, 24.0, 4.0}, "Improved"},
        {{83.0, disposition, 26.0, 4.0}, "Transferred"},
        {{115.0, disposition, 24.0, 4.0}, "HAMA"},
        {{145.0, disposition, 19.0, 4.0}, "Absconded"},
        {{170.3, disposition, 30.0, 4.0}, "Expired"},
    };
}

QList<Caption> prenatalCaptions() {
    QList<Caption> all{
        {{7.0, 15.0, 100.0, 4.0}, "PRENATAL CONSULTATION", Look::Section},
        {{9.0, 27.5, 57.0, 4.0}, "1. Initial Prenatal Consultation"},
        {{9.0, 35.3, 100.0, 3.5}, "2. Clinical History and Physical Examination"},
        {{12.0, 41.0, 63.5, 4.0}, "a. Vital signs are normal"},
        {{12.0, 49.0, 63.5, 4.0}, "b. Ascertain the present Pregnancy is low-Risk"},
        {{84.0, 41.0, 34.5, 4.0}, "c. Menstrual History    LMP:", Look::Right},
        {{155.0, 40.3, 21.5, 4.0}, "Age of Menarche:", Look::Right},
        {{84.0, 49.0, 34.5, 4.0}, "d. Obstetric History    G", Look::Right},
        {{128.0, 49.0, 4.5, 4.0}, "P", Look::Right},
        {{143.0, 53.2, 6.0, 2.5}, "T", Look::Under},
        {{150.0, 53.2, 6.0, 2.5}, "P", Look::Under},
        {{158.0, 53.2, 6.0, 2.5}, "A", Look::Under},
        {{166.0, 53.2, 6.0, 2.5}, "L", Look::Under},
        {{9.0, 55.5, 100.0, 3.5}, "3. Obstetric risk factors"},
        {{9.0, 75.5, 100.0, 3.5}, "4. Medical/Surgical risk factors"},
        {{9.0, 97.5, 36.0, 4.0}, "5. Admitting Diagnosis:"},
        {{9.0, 104.5, 100.0, 3.5}, "6. Delivery Plan"},
        {{12.0, 112.0, 65.0, 4.0}, "a. Orientation to MCP/Availment of Benefits:"},
        {{77.7, 116.2, 5.0, 2.5}, "yes", Look::Under},
        {{83.9, 116.2, 5.0, 2.5}, "no", Look::Under},
        {{99.0, 112.0, 41.5, 4.0}, "b. Expected date of delivery:", Look::Right},
        {{9.0, 120.0, 120.0, 3.5}, "7. Follow-up Prenatal Consultation"},
    };
    // The risk factors' labels end just before their boxes, in columns.
    const char* obstetric[] = {"a. Multiple pregnancy",
                               "b. Ovarian cyst",
                               "c. Myoma uteri",
                               "d. Placenta previa",
                               "e. History of 3 miscarriages",
                               "f. History of stillbirth",
                               "g. History of pre-eclampsia",
                               "h. History of eclampsia",
                               "i. Premature contraction"};
    const char* medical[] = {"a. Hypertension",
                             "b. Heart Disease",
                             "c. Diabetes",
                             "d. Thyroid Disorder",
                             "e. Obesity",
                             "f. Moderate to severe asthma",
                             "g. Epilepsy",
                             "h. Renal disease",
                             "i. Bleeding disorders",
                             "j. History of previous cesarian section",
                             "k. History of uterine myomectomy"};
    const qreal columnX[] = {12.0, 49.5, 98.0, 144.0};
    const qreal markX[] = {44.7, 93.5, 139.5, 197.5};
    // Captions are laid out the way markColumns lays out marks: label i goes to column i / 3 and
    // row i % 3, right-aligned to end 0.8 mm before its mark, so column 0 runs from 12.0 to 43.9.
    auto addColumns = [&](const char* const* labels, int count, const qreal* rowY) {
        for (int i = 0; i < count; ++i) {
            const int column = i / 3;
            all << Caption{
                {columnX[column], rowY[i % 3], markX[column] - columnX[column] - 0.8, 4.0},
                labels[i],
                Look::Right};
        }
    };
    const qreal obstetricY[] = {60.0, 65.0, 69.7};
    const qreal medicalY[] = {80.0, 85.0, 89.7};
    // The nine obstetric labels fill three columns; the eleven medical labels fill four, the last
    // holding two.
    addColumns(obstetric, 9, obstetricY);
    addColumns(medical, 11, medicalY);
    return all;
}

// The grid's rows, top to bottom: the visit numbers, the dates, then one
// row per figure with the heading of the weight and vital signs between.
constexpr qreal gridRowTops[] = {126.8, 131.8, 136.6, 141.2, 145.6,
                                 150.5, 155.4, 160.1, 164.7, 169.2};
// These are the grid's outer verticals; the last visit column runs to gridRight.
constexpr qreal gridLeft = 9.0;
constexpr qreal gridRight = 202.5;

QList<Item> followUpGrid() {
    QList<Item> items;
    // Ten horizontal rules bound nine rows: visit numbers, dates, AOG, the weight and vital-signs
    // heading, then five figure rows.
    for (qreal y : gridRowTops)
        items << report::ruleItem({gridLeft, y}, {gridRight, y}, 0.2);
    // The outer verticals run from the first rule at 126.8 to the last at 169.2.
    const qreal top = gridRowTops[0];
    const qreal bottom = gridRowTops[std::size(gridRowTops) - 1];
    items << report::ruleItem({gridLeft, top}, {gridLeft, bottom}, 0.2)
          << report::ruleItem({gridRight, top}, {gridRight, bottom}, 0.2);
    const char* visits[] = {"2nd", "3rd", "4th",  "5th",  "6th", "7th",
                            "8th", "9th", "10th", "11th", "12th"};
    const TextStyle visitStyle =
        report::textStyle(Face::Arial, 7.0, Qt::AlignHCenter | Qt::AlignVCenter, true);
    for (int i = 0; i < 11; ++i) {
        // Each visit column starts 0.3 mm left of its date's x and ends where the next one begins;
        // the 12th runs to gridRight.
        const qreal left = cf3VisitDateX[i] - 0.3;
        const qreal right = i < 10 ? cf3VisitDateX[i + 1] - 0.3 : gridRight;
        items << report::ruleItem({left, top}, {left, bottom}, 0.2)
              << report::labelItem({left, top, right - left, gridRowTops[1] - top},
                                   QLatin1String(visits[i]), visitStyle);
    }
    // These are the first four rows' captions: the third reuses the AOG row's caption, and the
    // fourth heads the figures below it.
    const char* rowCaptions[] = {"a. Prenatal Consultation No.", "b. Date of visits (mm/dd/yy)",
                                 cf3GridRows[0].caption, "d. Weight & Vital Signs:"};
    for (int row = 0; row < 4; ++row)
        items << report::labelItem(
            {gridLeft + 1.0, gridRowTops[row], 40.0, gridRowTops[row + 1] - gridRowTops[row]},
            QLatin1String(rowCaptions[row]), styleOf(Look::Label));
    // The other figure rows start at cf3GridRows[1]: row r sits between gridRowTops[r + 3] and
    // gridRowTops[r + 4], so Weight spans 145.6 to 150.5 and Temperature (r = 5) spans 164.7 to
    // 169.2, the last rule. These captions are indented 3 mm, under the heading.
    for (int row = 1; row < int(std::size(cf3GridRows)); ++row)
        items << report::labelItem({gridLeft + 3.0, gridRowTops[row + 3], 38.0,
                                    gridRowTops[row + 4] - gridRowTops[row + 3]},
                                   QLatin1String(cf3GridRows[row].caption), styleOf(Look::Label));
    return items;
}

QList<Caption> deliveryAndPostpartumCaptions() {
    QList<Caption> all{
        {{7.0, 172.5, 100.0, 4.0}, "DELIVERY OUTCOME", Look::Section},
        {{9.0, 181.5, 58.5, 4.0}, "8. Date and Time of Delivery:"},
        {{125.8, 182.0, 4.0, 4.0}, "AM"},
        {{138.2, 182.0, 5.0, 4.0}, "PM"},
        {{9.0, 193.0, 36.0, 4.0}, "9. Maternal Outcome:"},
        {{45.3, 197.3, 17.0, 2.5}, "Obstetric Index", Look::Under},
        {{85.3, 197.3, 38.0, 2.5}, "AOG by LMP", Look::Under},
        {{126.0, 197.3, 37.0, 2.5}, "Manner of Delivery", Look::Under},
        {{166.0, 197.3, 36.0, 2.5}, "Presentation", Look::Under},
        {{9.0, 205.0, 36.0, 4.0}, "10. Birth Outcome:"},
        {{45.0, 209.3, 37.0, 2.5}, "Fetal Outcome", Look::Under},
        {{85.0, 209.3, 38.0, 2.5}, "Sex", Look::Under},
        {{125.7, 209.3, 37.0, 2.5}, "Birth Weight (grm)", Look::Under},
        {{165.7, 209.3, 36.0, 2.5}, "APGAR Score", Look::Under},
        {{9.0, 215.0, 108.8, 4.0},
         "11. Scheduled Postpartum follow-up consultation 1 week after delivery:"},
        {{9.0, 223.0, 58.5, 4.0}, "12. Date and Time of Discharge:"},
        {{127.9, 223.5, 3.3, 4.0}, "AM"},
        {{140.5, 223.5, 5.0, 4.0}, "PM"},
        {{7.0, 233.5, 100.0, 4.0}, "POSTPARTUM CARE", Look::Section},
        {{116.0, 240.5, 8.0, 3.0}, "DONE", Look::Under},
        {{125.0, 240.5, 78.0, 3.0}, "REMARKS", Look::Under},
        {{9.0, 255.2, 108.0, 4.0}, "15. Counselling and Education"},
        {{9.0, 287.0, 150.0, 4.0},
         "19. Certification of Attending Physician/Midwife:",
         Look::Section},
        {{12.0, 291.5, 190.0, 3.5},
         "I certify that the above information given in this form are true and correct."},
        {{19.0, 308.6, 78.0, 2.5},
         "Signature over Printed Name of Attending Physician/Midwife",
         Look::Under},
        {{126.0, 313.0, 33.6, 2.5}, "Date Signed", Look::Under},
    };
    // Each care item's caption sits on its mark's row and ends just left of its DONE mark at
    // 118.0.
    for (const Cf3CareItem& item : cf3CareItems)
        all << Caption{{9.0, item.y, 108.5, 4.0}, item.caption};
    return all;
}

} // namespace

QList<Item> cf3PageOneForm(const QList<Cf3Field>& fields) {
    QList<Item> items = masthead();
    // The page frame spans 5.0 to 210.9 across and 45.0 to 337.0 down, its top edge shared with
    // the heading bar.
    items << headingBar(45.0, "PART I - PATIENT'S CLINICAL RECORD")
          << report::frameItem({5.0, 45.0, 205.9, 292.0}, 0.3);
    // outlines gets the same fields that print the values, so each value's box gets its own rule,
    // cell or frame.
    items << captions(partOneCaptions()) << outlines(fields);
    return items;
}

QList<Item> cf3PageTwoForm(const QList<Cf3Field>& fields) {
    // Page two has no masthead; its heading bar sits at 8.0 and its frame runs down to 318.0.
    QList<Item> items = headingBar(8.0, "PART II - MATERNITY CARE PACKAGE");
    items << report::frameItem({5.0, 8.0, 205.9, 310.0}, 0.3);
    // The grid's lines are drawn here because the grid's fields have a Grid outline, which
    // outlines skips.
    items << captions(prenatalCaptions()) << followUpGrid()
          << captions(deliveryAndPostpartumCaptions()) << outlines(fields);
    return items;
}

} // namespace kiv
