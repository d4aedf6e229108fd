/*
 * Builds the referral form's single print row. fields() names its columns from the table of
 * printed columns plus DIAGNOSIS and ICD10CODE, and fill() writes that row: the form's current
 * values, turned to text by kind, and the diagnoses' descriptions and codes. The print table must
 * be built with fields() before fill() can set those columns.
 */
#include "forms/RefFormRow.h"

#include "data/FieldRules.h"
#include "data/MemTable.h"

#include <QDateTime>

namespace kiv::refFormRow {

namespace {

enum class Kind { Text, Date, Time };

// A field of the print row and the form's column it prints.
struct Printed {
    const char* field;
    const char* column;
    Kind kind = Kind::Text;
};

// Each entry pairs a print field with the form column it reads. Kind defaults to Text, so only the
// date and time entries name a kind.
constexpr Printed printedColumns[] = {
    {"DATEOFREFFERAL", "RFDATE", Kind::Date},
    {"TIMEOFREFFERAL", "RFTIME", Kind::Time},
    {"HCINAME", "RFHCI"},
    {"ACCREDITATIONNO", "RFHCIPHICNO"},
    {"ADDRESSOFHCI", "RFHCIADDRESS"},
    {"PATIENTNAME", "PIPATIENTNAME"},
    {"DOB", "PIDOB", Kind::Date},
    {"AGE", "PIAGE"},
    {"REASONFORREFFERAL", "PIREFERRALREASON"},
    {"DATEOFRECEIPT", "RHCIRECEIPTDATE", Kind::Date},
    {"TIMEOFRECEIPT", "RHCIRECEIPTTIME", Kind::Time},
    {"RHCIHCI", "RHCIHCI"},
    {"RHCIACCREDITATION", "RHCIHCIPHICNO"},
    {"RHCIADDRESSOFHCI", "RHCCIADDRESS"},
    {"RHCIRECEIVINGPHYSICIAN", "RHCIRECIEVINGPHYSCIAN"},
    {"RHCINURSEONDUTY", "RHCINURSE"},
    {"ATNDGPHYSICIAN", "RFATNDNGPHYSICIAN"},
};

QString printed(const QVariant& value, Kind kind) {
    // A null value prints as empty whatever its kind, before any conversion is tried.
    if (value.isNull())
        return {};
    switch (kind) {
    case Kind::Date:
        return rules::dateText(value.toDate());
    case Kind::Time:
        return rules::timeText(value.toTime());
    case Kind::Text:
        // Text values leave the switch and use the value's plain string form.
        break;
    }
    return value.toString();
}

// For each entry a line break, a blank and the entry's `column`.
QString entries(const Dataset& diagnoses, const QString& column) {
    QString text;
    // A closed diagnoses dataset gives an empty string, not a lone line break. Two rows "A" and
    // "B" give "\n A\n B".
    if (!diagnoses.isOpen())
        return text;
    for (int row = 0; row < diagnoses.rowCount(); ++row)
        text += QStringLiteral("\n ") + diagnoses.value(row, column).toString();
    return text;
}

} // namespace

QStringList fields() {
    QStringList list;
    for (const Printed& column : printedColumns)
        list << QLatin1String(column.field);
    list << QStringLiteral("DIAGNOSIS") << QStringLiteral("ICD10CODE");
    return list;
}

void fill(const Dataset& form, const Dataset& diagnoses, MemTable& print) {
    // Emptying and then appending leaves the table with exactly one row each time fill runs.
    print.emptyTable();
    print.append();
    // Without an open form that has a current row, every printed column is set to empty text. The
    // two diagnosis fields are still filled.
    const bool hasRow = form.isOpen() && form.currentRow() >= 0;
    for (const Printed& column : printedColumns)
        print.setValue(QLatin1String(column.field),
                       hasRow ? printed(form.value(QLatin1String(column.column)), column.kind)
                              : QString());
    print.setValue(QStringLiteral("DIAGNOSIS"), entries(diagnoses, QStringLiteral("DESCRIPTION")));
    print.setValue(QStringLiteral("ICD10CODE"), entries(diagnoses, QStringLiteral("CODE")));
    // The row is posted only after every field has been set.
    print.post();
}

} // namespace kiv::refFormRow
