/*
 * Gathers the CF4's print data from the data module before each print. cf4 creates a Cf4Data over
 * the module and reloads the hospital query with the hospital filter. It then rebuilds the one-row
 * tb_RFA from the clinical summary, the orders table from the validated orders, and the medicines
 * table from tb_Drugs. Each target table is emptied first, so nothing is left from an earlier
 * print. longDiagnosis and printedLength decide the layout by comparing the trimmed diagnosis
 * length with 108.
 */
#include "forms/Cf4Preparation.h"

#include "data/Cf4Items.h"
#include "data/DataModule.h"
#include "data/FieldRules.h"
#include "data/HospitalFilters.h"
#include "data/WardFilters.h"

#include <algorithm>

namespace kiv {

namespace {

const QString P = QStringLiteral("P");
const QString bloodPressure = QStringLiteral("VITALBP");

// The texts of the print row are copied from the summary as they are; every
// other field but the blood pressure is a check item.
bool isCopiedText(const QString& field) {
    // A linear search of the printed text columns, repeated for each field of the print row.
    return std::ranges::find(cf4PrintedTexts(), field) != cf4PrintedTexts().end();
}

bool isBlankOrControl(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control;
}

} // namespace

// Runs in this order: hospital, summary row, orders, then medicines. A DatabaseError thrown
// partway through leaves the tables only partly rebuilt.
std::unique_ptr<Cf4Data> Cf4Preparation::cf4(AdmissionId admission) {
    auto data = std::make_unique<Cf4Data>(dm_);
    dm_.brw_HCI->reopen(filters::hospital());
    manageCheckBox(data->tb_RFA);
    fillOrders(admission, data->tb_DocOrders);
    fillDrugs(data->tb_Meds);
    return data;
}

// Lists the signs first, then each exam system in cf4SystemOrder, then the free texts. A check
// item with an empty CF4 caption gets no field.
QStringList Cf4Preparation::printRowFields() {
    QStringList fields;
    const auto addPrinted = [&](const Cf4CheckItem& item) {
        if (!item.printed.cf4.isEmpty())
            fields << item.column;
    };
    std::ranges::for_each(signsAndSymptoms::signs(), addPrinted);
    for (int system : cf4SystemOrder)
        std::ranges::for_each(examSystem(system).boxes(), addPrinted);
    for (QLatin1StringView text : cf4PrintedTexts())
        fields << text;
    return fields;
}

// Builds exactly one fresh row. A field the summary does not tick stays unset. Only the exact text
// "Y" becomes "P", so "y" or "N" leave the box blank. SYSTOLIC 120 and DIALOTIC 80 give "120/80";
// both empty give "/".
void Cf4Preparation::manageCheckBox(MemTable& print) const {
    const Dataset& summary = *dm_.qry_RFA;
    print.emptyTable();
    print.append();
    for (const QString& field : print.fieldNames()) {
        if (field == bloodPressure)
            print.setValue(field, summary.value(QStringLiteral("SYSTOLIC")).toString() +
                                      QLatin1Char('/') +
                                      summary.value(QStringLiteral("DIALOTIC")).toString());
        else if (isCopiedText(field))
            print.setValue(field, summary.value(field));
        else if (summary.value(field).toString() == QLatin1String("Y"))
            print.setValue(field, P);
    }
    // Posts the single row once, after every field is set.
    print.post();
}

// Orders not yet validated and cancelled orders are not printed; the query
// sorts by the time ordered.
void Cf4Preparation::fillOrders(AdmissionId admission, MemTable& print) {
    Query& orders = *dm_.brw_DocOrder;
    // The filter decides which orders appear and in what order. The loop copies the rows as they
    // come.
    orders.reopen(filters::validatedOrders(admission));
    print.emptyTable();
    for (int row = 0; row < orders.rowCount(); ++row) {
        const QDateTime ordered = orders.value(row, QStringLiteral("DATEORDERED")).toDateTime();
        print.append();
        // A null or unreadable order time prints as an empty text instead of a bogus date.
        print.setValue(QStringLiteral("DATETIME"),
                       ordered.isValid() ? rules::dateText(ordered.date()) : QString());
        print.setValue(QStringLiteral("DESCRIPTION"),
                       orders.value(row, QStringLiteral("DOCTORSORDER")));
        print.post();
    }
}

// The print table is emptied before the check, so a closed or empty tb_Drugs leaves the medicines
// table empty rather than stale.
void Cf4Preparation::fillDrugs(MemTable& print) {
    print.emptyTable();
    MemTable& drugs = *dm_.tb_Drugs;
    if (!drugs.isOpen() || drugs.isEmpty())
        return;
    for (int row = 0; row < drugs.rowCount(); ++row) {
        print.append();
        print.setValue(QStringLiteral("GENERIC"),
                       drugs.value(row, QStringLiteral("GENERICDESCRIPTION")));
        print.setValue(QStringLiteral("MEDICINE"), drugs.value(row, QStringLiteral("DOSAGEDESC")));
        print.setValue(QStringLiteral("TOTAL"),
                       rules::amountText(drugs.value(row, QStringLiteral("TOTAL")).toDouble()));
        print.post();
    }
    // Moves tb_Drugs back to its first row once all its rows have been read by index.
    drugs.first();
}

// True as soon as either diagnosis, trimmed, is longer than 108 characters: 109 gives the long
// layout, while exactly 108 still fits.
bool Cf4Preparation::longDiagnosis() const {
    const Dataset& patient = *dm_.brw_Patient;
    for (const char* field : {"ADMITINGDIAGNOSIS", "PRINCIPALDIAGNOSIS"})
        if (printedLength(patient.value(QLatin1String(field)).toString()) > normalDiagnosisLength)
            return true;
    return false;
}

// Trims blanks and control characters from both ends and counts what lies between: "  Fever\r\n"
// counts 5. A text made only of such characters counts 0, because `first` stops at `last`.
int Cf4Preparation::printedLength(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrControl(text.at(first)))
        ++first;
    while (last > first && isBlankOrControl(text.at(last - 1)))
        --last;
    return int(last - first);
}

} // namespace kiv
