/*
 * Lists where each CF3 value prints: every entry names a dataset member of Cf3Data, a field, a box
 * in millimetres on the sheet and how it is drawn. Small builders (text, centred, mark, cells) set
 * the style and choose the outline from the box. Name builders spell out the digit-cell fields of
 * dates, the accreditation number and the check boxes. Page one is one list; page two joins five
 * section lists in form order. Both the order and the names matter to the form, which draws each
 * run of adjacent digit cells sharing a name stem as one divided box.
 */
#include "forms/Cf3Fields.h"

namespace kiv {

namespace {

using Data = report::ReportDataset Cf3Data::*;
using Kind = Cf3Field::Kind;
using Outline = Cf3Field::Outline;

constexpr qreal smallPoints = 6.75; // visit dates and the times of page 2

// Boxes taller than a few lines are framed; the others are written on a line.
Cf3Field text(Data dataset, const char* field, const QRectF& box) {
    Cf3Field f{dataset, QLatin1String(field), box};
    // A box 20 mm or taller gets a frame, a shorter one a rule under it: the 33 mm chief complaint
    // is framed, while the 4 mm patient name is written on a line.
    f.outline = box.height() >= 20.0 ? Outline::Area : Outline::Rule;
    return f;
}

Cf3Field centred(Data dataset, const char* field, const QRectF& box, qreal points = 8.25) {
    Cf3Field f = text(dataset, field, box);
    f.points = points;
    f.alignment = Qt::AlignHCenter;
    return f;
}

Cf3Field mark(Data dataset, const QString& field, const QRectF& box) {
    // A check box is Kind::Mark with a Cell outline, which the form frames on its own instead of
    // joining it to neighbouring digit cells.
    Cf3Field f{dataset, field, box, Kind::Mark};
    f.outline = Outline::Cell;
    return f;
}

// One character per cell, centred, the cells side by side on one row.
QList<Cf3Field> cells(Data dataset, const QStringList& fields, const QList<qreal>& x, qreal y,
                      const QSizeF& size) {
    QList<Cf3Field> row;
    // x needs one entry per field name; every cell shares y and size.
    for (int i = 0; i < fields.size(); ++i) {
        Cf3Field cell{dataset, fields[i], {{x[i], y}, size}};
        cell.alignment = Qt::AlignHCenter;
        cell.outline = Outline::Cell;
        row << cell;
    }
    return row;
}

// The eight digits of a date: month, day, four-digit year.
QStringList dateDigits(const QString& prefix) {
    QStringList fields;
    // The prefix "ADM" gives ADMM1, ADMM2, ADMD1, ADMD2 and ADMY1 to ADMY4; dropping the last
    // digit leaves the three stems ADMM, ADMD and ADMY, which the form turns into the month, day
    // and year groups.
    for (const char* cell : {"M1", "M2", "D1", "D2", "Y1", "Y2", "Y3", "Y4"})
        fields << prefix + QLatin1String(cell);
    return fields;
}

QStringList numbered(const QString& prefix, int from, int to) {
    // Both ends are included: ("ACC", 1, 9) gives ACC1 to ACC9.
    QStringList fields;
    for (int n = from; n <= to; ++n)
        fields << prefix + QString::number(n);
    return fields;
}

QStringList lettered(const QString& prefix, char last) {
    // ("OB_", 'I') gives the nine names OB_A to OB_I.
    QStringList fields;
    for (char letter = 'A'; letter <= last; ++letter)
        fields << prefix + QLatin1Char(letter);
    return fields;
}

// Check marks in columns of three rows, down each column in turn.
QList<Cf3Field> markColumns(const QStringList& fields, const QList<qreal>& x,
                            const QList<qreal>& y) {
    QList<Cf3Field> marks;
    // Field i goes to column i / 3 and row i % 3: of MED_A to MED_K, MED_J (i = 9) lands at x[3],
    // y[0] and MED_K at x[3], y[1]. So x needs one entry per three fields, rounded up, and y needs
    // three.
    for (int i = 0; i < fields.size(); ++i)
        marks << mark(&Cf3Data::db_CF31, fields[i], {x[i / 3], y[i % 3], 4.0, 4.0});
    return marks;
}

QList<Cf3Field> admissionAndDischarge() {
    // These are the admission date's eight cell positions; the discharge row below differs only in
    // its first cell, at 36.0.
    const QList<qreal> digitX{36.3, 40.0, 50.0, 54.0, 64.0, 68.0, 72.1, 76.1};
    QList<Cf3Field> fields =
        cells(&Cf3Data::db_Patient, dateDigits(QStringLiteral("ADM")), digitX, 85.6, {4.0, 4.0});
    fields << centred(&Cf3Data::db_Patient, "ADMTIME", {108.7, 85.7, 10.0, 4.0})
           << centred(&Cf3Data::db_Patient, "ADMTIMEPM", {126.7, 86.0, 10.0, 4.0});
    fields << cells(&Cf3Data::db_Patient, dateDigits(QStringLiteral("DIS")),
                    {36.0, 40.0, 50.0, 54.0, 64.0, 68.0, 72.1, 76.1}, 97.0, {4.0, 4.0});
    fields << centred(&Cf3Data::db_Patient, "DISTIME", {108.9, 97.0, 10.0, 4.0})
           << centred(&Cf3Data::db_Patient, "DISTIMEPM", {126.7, 97.3, 10.0, 4.0});
    return fields;
}

QList<Cf3Field> physicalExamination() {
    const Data ob = &Cf3Data::ds_OB;
    return {
        text(ob, "GENSURVEY", {33.0, 167.0, 174.0, 8.0}),
        centred(ob, "BP", {40.3, 176.0, 12.0, 4.0}), centred(ob, "HR", {58.0, 176.0, 14.0, 4.0}),
        centred(ob, "RR", {78.0, 176.0, 12.0, 4.0}), centred(ob, "TEMP", {110.2, 176.0, 14.0, 4.0}),
        text(ob, "HEENT", {33.0, 186.2, 91.0, 9.0}), text(ob, "CHEST", {33.0, 196.7, 91.0, 9.0}),
        text(ob, "CVS", {33.0, 206.7, 91.0, 9.0}), text(ob, "ABDOMEN", {162.0, 176.6, 45.0, 10.0}),
        text(ob, "GENITOURINARY", {162.0, 187.0, 45.0, 9.0}),
        // The form's skin/extremities line prints the skin alone.
        text(ob, "SKIN", {162.0, 196.2, 45.0, 9.0}), text(ob, "NEURO", {162.0, 206.4, 45.0, 9.0})};
}

QList<Cf3Field> prenatalConsultation() {
    // Part II reads two datasets: the freshly built print row (db_CF31) for dates and marks, and
    // the maternity record (db_CF3) for its texts and figures.
    const Data row = &Cf3Data::db_CF31;
    const Data record = &Cf3Data::db_CF3;
    QList<Cf3Field> fields =
        cells(row, dateDigits(QStringLiteral("IPC")),
              {67.5, 71.0, 77.9, 81.5, 88.9, 91.9, 94.9, 98.2}, 27.5, {4.0, 4.0});
    fields << mark(row, QStringLiteral("VITAL_A"), {76.7, 41.0, 4.0, 4.0})
           << mark(row, QStringLiteral("VITAL_B"), {76.7, 49.0, 4.0, 4.0});
    fields << cells(row, dateDigits(QStringLiteral("LMP")),
                    {118.9, 122.7, 129.9, 133.5, 140.4, 143.7, 147.2, 150.2}, 41.0, {4.0, 4.0});
    fields << centred(record, "CLIN_C_AOM", {177.0, 40.3, 13.0, 4.0})
           << centred(record, "CLIN_GRAVIDA", {119.0, 49.0, 7.0, 4.0})
           << centred(record, "CLIN_PARITY", {133.0, 49.0, 8.0, 4.0})
           << centred(record, "CLIN_FULLTERM", {143.0, 49.0, 6.0, 4.0})
           << centred(record, "CLIN_PREMATURE", {150.0, 49.0, 6.0, 4.0})
           << centred(record, "CLIN_ABORTION", {158.0, 49.0, 6.0, 4.0})
           << centred(record, "CLIN_LIVING", {166.0, 49.0, 6.0, 4.0});
    // Nine obstetric marks are laid out in three columns of three, on the same rows as their
    // captions on the form.
    fields << markColumns(lettered(QStringLiteral("OB_"), 'I'), {44.7, 93.5, 139.5},
                          {60.0, 65.0, 69.7});
    // Eleven medical marks fill three full columns and a fourth column holding MED_J and MED_K.
    fields << markColumns(lettered(QStringLiteral("MED_"), 'K'), {44.7, 93.5, 139.5, 197.5},
                          {80.0, 85.0, 89.7});
    // The admitting diagnosis comes from db_IPD, the open admission.
    fields << text(&Cf3Data::db_IPD, "ADMITINGDIAGNOSIS", {45.3, 97.5, 156.0, 4.0});
    fields << mark(row, QStringLiteral("ORIENT_YES"), {77.7, 112.0, 5.0, 4.0})
           << mark(row, QStringLiteral("ORIENT_NO"), {83.9, 112.0, 5.0, 4.0});
    // The expected delivery date uses 3 mm cells, narrower than the 4 mm cells of the dates above.
    fields << cells(row, dateDigits(QStringLiteral("EDOD")),
                    {141.0, 144.4, 152.0, 155.4, 163.0, 166.1, 169.0, 172.1}, 112.0, {3.0, 4.0});
    return fields;
}

// Each visit's column: its date (month, day, two-digit year; small,
// left-aligned), then its figures, row by row.
QList<Cf3Field> followUpGrid() {
    QList<Cf3Field> fields;
    // Visits 2 to 12 map to indexes 0 to 10 of the 11-entry position tables through visit - 2.
    for (int visit = 2; visit <= 12; ++visit) {
        const QString v = QString::number(visit);
        const qreal offsets[] = {0.0, 4.7, 9.3};
        const char* parts[] = {"M", "D", "Y"};
        for (int i = 0; i < 3; ++i) {
            // Visit 5 gives DOV5M, DOV5D and DOV5Y from the print row at x 93.0, 97.7 and 102.3;
            // their Grid outline means the form draws no box for them.
            Cf3Field date{&Cf3Data::db_CF31,
                          QStringLiteral("DOV") + v + QLatin1String(parts[i]),
                          {cf3VisitDateX[visit - 2] + offsets[i], 132.3, 4.0, 4.0}};
            date.points = smallPoints;
            date.outline = Outline::Grid;
            fields << date;
        }
        for (const Cf3GridRow& row : cf3GridRows) {
            // The name is the grid row's column, an underscore and the visit: AOG_5 comes from the
            // record at cf3GridX[3] = 94.0, is 11 mm wide (cf3GridWidth(5)) and sits at the row's
            // y of 137.0.
            Cf3Field figure{&Cf3Data::db_CF3,
                            QLatin1String(row.column) + QLatin1Char('_') + v,
                            {cf3GridX[visit - 2], row.y, cf3GridWidth(visit), 4.0}};
            figure.alignment = Qt::AlignHCenter;
            figure.outline = Outline::Grid;
            fields << figure;
        }
    }
    return fields;
}

QList<Cf3Field> deliveryOutcome() {
    const Data row = &Cf3Data::db_CF31;
    const Data record = &Cf3Data::db_CF3;
    QList<Cf3Field> fields =
        cells(row, dateDigits(QStringLiteral("DATEDEL")),
              {68.0, 71.4, 79.0, 82.4, 89.7, 92.8, 95.7, 98.8}, 181.5, {3.0, 4.0});
    // The delivery time's two fields print small, with the form's AM and PM captions beside them.
    fields << centred(row, "DATEDELTIMEAM", {117.7, 182.0, 8.0, 4.0}, smallPoints)
           << centred(row, "DATEDELTIMEPM", {129.9, 182.0, 8.0, 4.0}, smallPoints);
    fields << text(record, "OBINDEX", {45.3, 193.0, 17.0, 4.0})
           << text(record, "AOGBYLMP", {85.3, 193.0, 38.0, 4.0})
           << text(record, "MANNEROFDELIVERY", {126.0, 193.0, 37.0, 4.0})
           << text(record, "PRESENTATION", {166.0, 193.0, 36.0, 4.0});
    fields << text(record, "FETALOUTCOME", {45.0, 205.0, 37.0, 4.0})
           << text(record, "SEX", {85.0, 205.0, 38.0, 4.0})
           << text(record, "BIRTHWEIGHT", {125.7, 205.0, 37.0, 4.0})
           << text(record, "APGARSCORE", {165.7, 205.0, 36.0, 4.0});
    return fields;
}

QList<Cf3Field> postpartumCare() {
    QList<Cf3Field> fields =
        cells(&Cf3Data::db_CF31, dateDigits(QStringLiteral("SCHED")),
              {118.3, 121.6, 129.0, 132.4, 139.7, 142.8, 145.7, 148.8}, 215.0, {3.0, 4.0});
    // The discharge date prints again here from the same DIS fields as page one, but in narrower 3
    // mm cells.
    fields << cells(&Cf3Data::db_Patient, dateDigits(QStringLiteral("DIS")),
                    {68.0, 71.4, 78.7, 82.1, 89.5, 92.6, 95.5, 98.6}, 223.0, {3.0, 4.0});
    fields << centred(&Cf3Data::db_Patient, "DISTIME", {118.7, 223.5, 9.0, 4.0}, smallPoints)
           << centred(&Cf3Data::db_Patient, "DISTIMEPM", {131.2, 223.5, 9.0, 4.0}, smallPoints);
    // Each of the seven care items gets a DONE mark at x 118.0 and one line of remarks from the
    // record.
    for (const Cf3CareItem& item : cf3CareItems) {
        fields << mark(&Cf3Data::db_CF31, QLatin1String(item.done), {118.0, item.y, 4.0, 4.0});
        Cf3Field remarks =
            text(&Cf3Data::db_CF3, item.remarks, {item.remarksX, item.remarksY, 78.0, 4.0});
        remarks.wrap = false; // one line each
        fields << remarks;
    }
    return fields;
}

QList<Cf3Field> certification() {
    // The attending physician's name comes from the open admission and is centred over the
    // signature line.
    QList<Cf3Field> fields{centred(&Cf3Data::db_IPD, "ATNDGPHYSNAME", {19.0, 304.0, 78.0, 4.0})};
    // The date signed is the discharge date.
    fields << cells(&Cf3Data::db_Patient, dateDigits(QStringLiteral("DIS")),
                    {126.0, 129.4, 136.7, 140.1, 147.5, 150.6, 153.5, 156.6}, 306.0, {3.0, 4.0});
    return fields;
}

} // namespace

qreal cf3GridWidth(int visit) {
    // Visits 3, 7, 10, 11 and 12 get 10 mm columns and the rest 11 mm: visit 10 gives 10.0, visit
    // 9 gives 11.0.
    return visit == 3 || visit == 7 || visit >= 10 ? 10.0 : 11.0;
}

QList<Cf3Field> cf3PageOneFields() {
    // Nine accreditation-number cells, ACC1 to ACC9, come from db_HCI, each 5 mm wide.
    QList<Cf3Field> fields =
        cells(&Cf3Data::db_HCI, numbered(QStringLiteral("ACC"), 1, 9),
              {100.5, 106.0, 112.0, 118.3, 124.3, 130.3, 136.0, 142.0, 148.0}, 57.2, {5.0, 4.0});
    fields << text(&Cf3Data::db_IPD, "PATNAME", {9.0, 73.0, 128.0, 4.0})
           << text(&Cf3Data::db_HospRec, "CHIEFCOMPLAINT", {152.0, 71.8, 55.0, 33.0});
    fields << admissionAndDischarge();
    fields << text(&Cf3Data::ds_OB, "HISTORYOFPRESENTILLNESS", {9.0, 115.0, 198.0, 44.0});
    fields << physicalExamination();
    fields << text(&Cf3Data::db_DS, "COURSEINTHEWARD", {7.0, 233.0, 200.0, 49.0})
           << text(&Cf3Data::db_DS, "PERTINENTLABFINDINGS", {7.0, 289.0, 200.0, 33.0});
    // The five dispositions print as marks read from db_Patient, each box 4 by 5 mm, along y 330.
    const qreal dispositionX[] = {48.0, 78.0, 110.0, 140.0, 165.3};
    const char* dispositions[] = {"IMPROVED", "TRANSFERRED", "HAMA", "ABSCONDED", "EXPIRED"};
    for (int i = 0; i < 5; ++i)
        fields << mark(&Cf3Data::db_Patient, QLatin1String(dispositions[i]),
                       {dispositionX[i], 330.0, 4.0, 5.0});
    return fields;
}

QList<Cf3Field> cf3PageTwoFields() {
    // The sections join top to bottom. The form's outline pass reads the list in this order, so a
    // digit-cell run closes wherever one section's cells meet the next field, as SCHED's date does
    // when DIS's begins.
    return prenatalConsultation() + followUpGrid() + deliveryOutcome() + postpartumCare() +
           certification();
}

} // namespace kiv
