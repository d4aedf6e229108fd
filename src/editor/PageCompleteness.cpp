/*
 * Checks pages of the clinical summary for required data and reports what is missing. Each check
 * collects missing items as "*NAME" lines, shows them in one warning through messages_, and
 * returns whether the page is complete. Most checks read the current rows of the data module's
 * datasets. courseInTheWard reopens the doctor's-orders query for the given admission, so it
 * changes what that query holds. drugsAndMedicines inspects every row of the drugs table.
 */
#include "editor/PageCompleteness.h"

#include "data/Cf4Items.h"
#include "data/DataModule.h"
#include "data/WardFilters.h"
#include "editor/ExamCompleteness.h"
#include "editor/ObGynHistory.h"
#include "editor/PastHistory.h"
#include "ui/Messages.h"

#include <QStringList>

namespace kiv {

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// For example, item("PAIN") gives "*PAIN\r\n".
QString item(const QString& name) {
    return QLatin1Char('*') + name + lineBreak;
}

// Text made only of whitespace counts as empty.
bool isTrimmedEmpty(const Dataset& row, const QString& field) {
    return row.text(field).trimmed().isEmpty();
}

// Only the exact text "Y" counts as ticked.
bool isTicked(const Dataset& row, const QString& field) {
    return row.text(field) == QLatin1String("Y");
}

} // namespace

bool PageCompleteness::reasonForAdmission(QWidget* parent) {
    const Dataset& summary = *dm_.qry_RFA;
    QString items;
    if (isTrimmedEmpty(*dm_.qry_HospRec, QStringLiteral("CHIEFCOMPLAINT")))
        items += item(QStringLiteral("CHIEF COMPLAINT"));
    if (isTrimmedEmpty(summary, QStringLiteral("HISTORYOFPRESENTILLNESS")))
        items += item(QStringLiteral("HISTORY OF PRESENT ILLNESS"));
    if (isTrimmedEmpty(summary, pastHistory::composedColumn))
        items += item(QStringLiteral("PERTINENT PAST MEDICAL HISTORY"));
    // When the not-applicable flag is anything but "Y", five of the six numbers and the LMP date
    // are required.
    if (!obGynHistory::isNotApplicable(summary)) {
        // PREMATURE is marked on the page but not required.
        for (const obGynHistory::Number& number : obGynHistory::numbers())
            if (number.column != QLatin1String("PREMATURE") &&
                isTrimmedEmpty(summary, number.column))
                items += item(number.caption);
        // A value that does not convert to a valid date, including an empty one, counts as a
        // missing LMP. This item is last and carries no line break.
        if (summary.value(obGynHistory::lmpColumn).toDate().isNull())
            items += QStringLiteral("*LAST MENSTRUATION PERIOD");
    }
    // With nothing missing, the check passes without any message.
    if (items.isEmpty())
        return true;
    messages_.warning(parent, QStringLiteral("REASON FOR ADMISSON"),
                      QStringLiteral("The following fields are required: ") + lineBreak +
                          lineBreak + items);
    return false;
}

bool PageCompleteness::signsAndSymptoms(QWidget* parent) {
    namespace signs = signsAndSymptoms;
    const Dataset& summary = *dm_.qry_RFA;
    int ticked = 0;
    for (const signs::Sign& sign : signs::signs())
        ticked += isTicked(summary, sign.column) ? 1 : 0;
    QString items;
    // A ticked PAIN or OTHERS box also needs its text; whitespace alone does not count.
    if (isTicked(summary, signs::painColumn) && isTrimmedEmpty(summary, signs::painSiteColumn))
        items += item(QStringLiteral("PAIN"));
    if (isTicked(summary, signs::othersColumn) && isTrimmedEmpty(summary, signs::othersTextColumn))
        items += item(QStringLiteral("OTHERS"));
    const QString title = QStringLiteral("PERTINENT SIGNS AND SYMPTOMS");
    if (ticked == 0)
        messages_.warning(parent, title,
                          QStringLiteral("Required to check atleast one signs/symptoms"));
    if (!items.isEmpty())
        messages_.warning(parent, title,
                          QStringLiteral("Please input required fields: ") + lineBreak + lineBreak +
                              items);
    // Both warnings can appear one after the other, and the page passes only when neither applies.
    return ticked > 0 && items.isEmpty();
}

bool PageCompleteness::examinationA(QWidget* parent) {
    return examination(true, parent);
}

bool PageCompleteness::examinationB(QWidget* parent) {
    return examination(false, parent);
}

bool PageCompleteness::examination(bool withVitals, QWidget* parent) {
    const Dataset& summary = *dm_.qry_RFA;
    QString systems;
    // Page A checks systems 3, 5, 1 and 2 and also the vital signs; page B checks systems 0, 4, 7
    // and 6 only.
    for (int system : withVitals ? examPageASystems : examPageBSystems)
        if (!isExamSystemComplete(summary, system))
            systems += item(examSystem(system).heading);
    if (!systems.isEmpty())
        messages_.warning(
            parent, QStringLiteral("PHYSICAL EXAMINATION"),
            QStringLiteral("The ff. systems are required and need to have at least one "
                           "field to be checked:") +
                lineBreak + lineBreak + systems);
    QString vitals;
    if (withVitals) {
        // A null value converts to an empty string, so it counts as missing too.
        for (const VitalSign& sign : vitalSigns())
            if (summary.value(sign.column).toString().isEmpty())
                vitals += item(sign.item);
        if (!vitals.isEmpty())
            messages_.warning(
                parent, QStringLiteral("PHYSICAL EXAMINATION (A)"),
                QStringLiteral("Vital Signs have no data for the ff. required fields: ") +
                    lineBreak + lineBreak + vitals);
    }
    // The systems warning and the vitals warning are shown separately; either one fails the page.
    return systems.isEmpty() && vitals.isEmpty();
}

bool PageCompleteness::courseInTheWard(AdmissionId admission, QWidget* parent) {
    EditableQuery& orders = *dm_.qry_DocOrder;
    // Reopening with the admission's filter replaces whatever rows the query held before this
    // check.
    orders.reopen(filters::doctorsOrders(admission));
    const QString title = QStringLiteral("COURSE IN THE WARD");
    if (orders.isEmpty()) {
        messages_.warning(parent, title, QStringLiteral("No data provided for Doctor's order!"));
        return false;
    }
    for (int row = 0; row < orders.rowCount(); ++row) {
        // The check stops at the first order whose VALIDATE is exactly "N"; any other value, null
        // included, counts as validated.
        if (orders.value(row, QStringLiteral("VALIDATE")).toString() == QLatin1String("N")) {
            messages_.warning(
                parent, title,
                QStringLiteral("There is/are still invalidated Dr's order found! Pls. "
                               "validate all orders."));
            return false;
        }
    }
    return true;
}

bool PageCompleteness::drugsAndMedicines(QWidget* parent) {
    const Dataset& drugs = *dm_.tb_Drugs;
    const QString title = QStringLiteral("DRUGS AND MEDICINES");
    if (drugs.isEmpty()) {
        // The warning is shown even when the page still passes.
        messages_.warning(parent, title, QStringLiteral("No medicine has been generated!"));
        const Dataset& summary = *dm_.qry_RFA;
        // A patient who got no medicine says so with a category.
        return isTicked(summary, QStringLiteral("OPD")) ||
               isTicked(summary, QStringLiteral("NB")) || isTicked(summary, QStringLiteral("WB"));
    }
    for (int row = 0; row < drugs.rowCount(); ++row) {
        // Each row needs all three fields. The first empty field found ends the check with a
        // single warning.
        for (const char* field : {"FREQ", "ROUTE", "DOSAGE"}) {
            if (drugs.value(row, QLatin1String(field)).toString().isEmpty()) {
                messages_.warning(parent, title,
                                  QStringLiteral("Dosage, Frequency and Route must not be empty!"));
                return false;
            }
        }
    }
    return true;
}

} // namespace kiv
