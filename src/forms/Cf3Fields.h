#pragma once

#include "forms/Cf3Data.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

namespace kiv {

// A value the CF3 prints: which dataset and field, where on the paper (in
// millimetres from the sheet's top-left corner), and how.
struct Cf3Field {
    enum class Kind { Text, Mark };
    // What the drawn form gives the value: a line to write on, a cell of a
    // row of digit cells or a check box, a framed area, or the follow-up
    // grid's own lines.
    enum class Outline { Rule, Cell, Area, Grid };

    report::ReportDataset Cf3Data::*dataset;
    QString field;
    QRectF box;
    Kind kind = Kind::Text;
    qreal points = 8.25;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = true;
    Outline outline = Outline::Rule;
};

// Legal paper; both pages print without margins.
inline constexpr QSizeF cf3Paper{215.9, 355.6};

// The follow-up grid of page 2, one column per visit 2 to 12: where each
// visit's date starts (month, then day and year), where its figures stand
// and, by row, which figures.
inline constexpr qreal cf3VisitDateX[11] = {51.5,  65.7,  79.5,  93.0,  107.0, 120.7,
                                            134.0, 148.0, 161.0, 175.0, 189.0};
inline constexpr qreal cf3GridX[11] = {52.85, 67.15, 80.3,  94.0,  107.7, 122.0,
                                       135.3, 149.0, 163.0, 176.7, 190.4};
qreal cf3GridWidth(int visit);

struct Cf3GridRow {
    const char* column; // the record's columns of this row end in _2 ... _12
    const char* caption;
    qreal y;
};
inline constexpr Cf3GridRow cf3GridRows[] = {
    {"AOG", "c. AOG in weeks", 137.0},      {"WEIGHT", "d.1. Weight", 146.0},
    {"CARDIAC", "d.2 Cardiac Rate", 151.0}, {"RESPRATE", "d.3 Respiratory Rate", 155.8},
    {"BP", "d.4. Blood Pressure", 160.5},   {"TEMP", "d.5. Temperature", 165.0},
};

// The postpartum care items 13 to 18: the mark that it was done, the
// remarks beside it.
struct Cf3CareItem {
    const char* done;
    const char* remarks;
    qreal y;
    qreal remarksX;
    qreal remarksY;
    const char* caption;
};
inline constexpr Cf3CareItem cf3CareItems[] = {
    {"PERINEAL", "PERINEALWOUNDCARE_REMARKS", 245.3, 124.3, 245.3, "13. Perineal wound care"},
    {"SIGNS", "SIGNSOFPOSTPARTUM_REMARKS", 250.0, 124.3, 250.0,
     "14. Signs of Maternal Postpartum Complications"},
    {"BREASTFEED", "BREASTFEEDING_REMARKS", 260.0, 125.0, 260.0, "a. Breastfeeding and Nutrition"},
    {"FAMPLANNING", "FAMPLANNING_REMARKS", 264.7, 125.0, 264.7, "b. Family Planning"},
    {"PROVIDED", "PROVFAMPLANNING_REMARKS", 269.7, 125.0, 269.0,
     "16. Provided family planning service to patient (as requested by pt.)"},
    {"REFERRED", "REFERREDTOPHYSICIAN_REMARKS", 274.5, 125.0, 273.7,
     "17. Referred to partner physician for Voluntary Surgical Sterilization (as requested by "
     "pt.)"},
    {"SCHEDULE", "SCHEDOFFOLLOWUP_REMARKS", 279.0, 125.0, 279.0,
     "18. Schedule the next postpartum follow-up"},
};

// Part I: the patient's clinical record.
QList<Cf3Field> cf3PageOneFields();
// Part II: the maternity care package.
QList<Cf3Field> cf3PageTwoFields();

} // namespace kiv
