/*
 * Fills the one-row print table of a maternity record. Each date is split into eight
 * single-character cells, each follow-up visit date into month, day and two-digit-year cells, and
 * the delivery time goes into an AM or a PM slot. A "P" goes into each mark field whose flag is
 * "Y". fields() builds its names from the same tables and helpers that fill() writes through
 * (digitDates, digitCells, visitField, marks), so the listed columns and the values set stay in
 * step. fill() empties the table, appends its one row, sets the values and posts them, in that
 * order.
 */
#include "forms/Cf3PrintRow.h"

#include "data/FieldRules.h"
#include "data/MemTable.h"

#include <QDateTime>

namespace kiv::cf3PrintRow {

namespace {

// The value written into every mark field and into whichever orientation slot is chosen.
const QString P = QStringLiteral("P");

// The record's dates, each printed as eight digit cells named by its prefix.
struct DigitDate {
    const char* column;
    const char* prefix;
};
// Each pair names a date column of the record and the prefix of its print cells; e.g. "CLIN_C_LMP"
// fills "LMPM1" through "LMPY4".
constexpr DigitDate digitDates[] = {{"IPC", "IPC"},
                                    {"CLIN_C_LMP", "LMP"},
                                    {"EXPDATEOFDEL", "EDOD"},
                                    {"DELIVERYDATE", "DATEDEL"},
                                    {"FOLLOWUPCONS", "SCHED"}};
// The cells of "mm/dd/yyyy" in order, and the characters they take.
constexpr const char* digitCells[] = {"M1", "M2", "D1", "D2", "Y1", "Y2", "Y3", "Y4"};
// Indexes into the "mm/dd/yyyy" text that skip the slashes at 2 and 5; e.g. "03/07/2014" gives M1
// '0', M2 '3', D1 '0', D2 '7' and Y1 to Y4 '2', '0', '1', '4'. A non-empty text from
// rules::dateText must therefore be at least ten characters in that layout.
constexpr int digitPositions[] = {0, 1, 3, 4, 6, 7, 8, 9};

// A flag of the record and the mark that prints it.
struct Mark {
    QString column;
    QString field;
};

// Built afresh on each call: the nine named flags, then OB_A to OB_I under their own names, then
// MEDRISK_A to MEDRISK_K printed as MED_A to MED_K, 29 marks in all.
QList<Mark> marks() {
    QList<Mark> list{{QStringLiteral("CLIN_A"), QStringLiteral("VITAL_A")},
                     {QStringLiteral("CLIN_B"), QStringLiteral("VITAL_B")},
                     {QStringLiteral("PERINEALWOUNDCARE_DONE"), QStringLiteral("PERINEAL")},
                     {QStringLiteral("SIGNSOFPOSTPARTUM_DONE"), QStringLiteral("SIGNS")},
                     {QStringLiteral("BREASTFEEDING_DONE"), QStringLiteral("BREASTFEED")},
                     {QStringLiteral("FAMPLANNING_DONE"), QStringLiteral("FAMPLANNING")},
                     {QStringLiteral("PROVFAMPLANNING_DONE"), QStringLiteral("PROVIDED")},
                     {QStringLiteral("REFERREDTOPHYSICIAN_DONE"), QStringLiteral("REFERRED")},
                     {QStringLiteral("SCHEDOFFOLLOWUP_DONE"), QStringLiteral("SCHEDULE")}};
    for (char letter = 'A'; letter <= 'I'; ++letter)
        list << Mark{QStringLiteral("OB_") + QLatin1Char(letter),
                     QStringLiteral("OB_") + QLatin1Char(letter)};
    for (char letter = 'A'; letter <= 'K'; ++letter)
        list << Mark{QStringLiteral("MEDRISK_") + QLatin1Char(letter),
                     QStringLiteral("MED_") + QLatin1Char(letter)};
    return list;
}

// Print cell of one part of a visit's date; e.g. visit 3 and 'M' give "DOV3M", while the record
// column read for that visit is "DOV_3".
QString visitField(int visit, char part) {
    return QStringLiteral("DOV%1").arg(visit) + QLatin1Char(part);
}

// Visits 2 to 12 inclusive: eleven visits of three cells each.
constexpr int firstVisit = 2;
constexpr int lastVisit = 12;

// Exact match only: "y", "Yes" and a null flag all count as no.
bool isYes(const QVariant& flag) {
    return flag.toString() == QLatin1String("Y");
}

void fillDigits(const Dataset& record, MemTable& print) {
    for (const DigitDate& date : digitDates) {
        const QString text = rules::dateText(record.value(QLatin1String(date.column)).toDate());
        // An empty text, from a null or invalid date, leaves all eight cells of that date empty.
        if (text.isEmpty())
            continue;
        for (int cell = 0; cell < 8; ++cell)
            print.setValue(QLatin1String(date.prefix) + QLatin1String(digitCells[cell]),
                           QString(text.at(digitPositions[cell])));
    }
}

// Only with a date of delivery; a null time, which would format as
// "12:00 AM", fills neither slot.
void fillDeliveryTime(const Dataset& record, MemTable& print) {
    if (!record.value(QStringLiteral("DELIVERYDATE")).toDate().isValid())
        return;
    const QTime time = record.value(QStringLiteral("DELIVERYTIME")).toTime();
    if (!time.isValid())
        return;
    // Hours 0 to 11 go to the AM slot and 12 to 23 to the PM slot, so a delivery at 14:30 fills
    // only DATEDELTIMEPM.
    print.setValue(time.hour() < 12 ? QStringLiteral("DATEDELTIMEAM")
                                    : QStringLiteral("DATEDELTIMEPM"),
                   rules::timeText(time));
}

void fillVisits(const Dataset& record, MemTable& print) {
    for (int visit = firstVisit; visit <= lastVisit; ++visit) {
        const QDate date = record.value(QStringLiteral("DOV_%1").arg(visit)).toDate();
        if (!date.isValid())
            continue;
        // E.g. a visit on 7 March 2014 prints "03", "07" and "14".
        print.setValue(visitField(visit, 'M'), date.toString(QStringLiteral("MM")));
        print.setValue(visitField(visit, 'D'), date.toString(QStringLiteral("dd")));
        print.setValue(visitField(visit, 'Y'), date.toString(QStringLiteral("yy")));
    }
}

} // namespace

// The order is the 40 digit cells, the 33 visit cells, the two time slots and two orientation
// slots, then the 29 marks: 106 names.
QStringList fields() {
    QStringList list;
    for (const DigitDate& date : digitDates)
        for (const char* cell : digitCells)
            list << QLatin1String(date.prefix) + QLatin1String(cell);
    for (int visit = firstVisit; visit <= lastVisit; ++visit)
        for (char part : {'M', 'D', 'Y'})
            list << visitField(visit, part);
    list << QStringLiteral("DATEDELTIMEAM") << QStringLiteral("DATEDELTIMEPM")
         << QStringLiteral("ORIENT_YES") << QStringLiteral("ORIENT_NO");
    for (const Mark& mark : marks())
        list << mark.field;
    return list;
}

void fill(const Dataset& record, MemTable& print) {
    // Emptying and appending first leaves exactly one row, so a cell this record does not set
    // stays empty rather than keeping an earlier record's value. post() comes last, after every
    // setValue.
    print.emptyTable();
    print.append();
    fillDigits(record, print);
    fillDeliveryTime(record, print);
    fillVisits(record, print);
    for (const Mark& mark : marks())
        if (isYes(record.value(mark.column)))
            print.setValue(mark.field, P);
    // An orientation never answered prints as "NO".
    print.setValue(isYes(record.value(QStringLiteral("DEVORIENTATION")))
                       ? QStringLiteral("ORIENT_YES")
                       : QStringLiteral("ORIENT_NO"),
                   P);
    print.post();
}

} // namespace kiv::cf3PrintRow
