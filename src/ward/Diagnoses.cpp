/*
 * Keeps an admission's diagnoses in the data module's qry_icdrecord. GETICDRECORD reloads it, add
 * and remove change one row, and store() writes that row at once before a reload. add is refused
 * when the admission does not fit the link column, and remove needs a current row. Both ask or
 * tell the user through messages_ with parent_ as the boxes' parent.
 */
#include "ward/Diagnoses.h"

#include "data/DataModule.h"
#include "data/FieldRules.h"
#include "data/Filters.h"
#include "data/WardFilters.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"

namespace kiv {

Diagnoses::Diagnoses(Tdm_1& dm, Messages& messages, QWidget* parent)
    : dm_(dm)
    , messages_(messages)
    , parent_(parent) {}

// For admission 16777217 the text names that number and 16777216, the largest that fits.
QString Diagnoses::tooLargeText(AdmissionId admission) {
    return QStringLiteral("Hospital record no. %1 is above %2, the highest number the hospital "
                          "database keeps exactly with a diagnosis. Diagnoses cannot be listed "
                          "for this admission.")
        .arg(admission.value())
        .arg(rules::countText(largestLinkedAdmission));
}

// The list of an admission whose number the link column cannot hold stays
// empty: the rows it would find belong to other admissions.
void Diagnoses::GETICDRECORD(AdmissionId admission) {
    dm_.qry_icdrecord->reopen(fitsLink(admission) ? filters::diagnoses(admission)
                                                  : filters::byId(0));
}

// A duplicate has the same ICDID or the same code; only the entry's code is trimmed, so "A09 "
// matches a stored "A09".
bool Diagnoses::isListed(const IcdEntry& entry) const {
    const Dataset& list = *dm_.qry_icdrecord;
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.value(row, QStringLiteral("ICDID")).toLongLong() == entry.id ||
            list.text(row, QStringLiteral("CODE")) == entry.code.trimmed())
            return true;
    return false;
}

// Writes the list's pending change at once; a refused write is dropped from
// memory and shown.
bool Diagnoses::store() {
    EditableQuery& list = *dm_.qry_icdrecord;
    return storeOrCancel(messages_, parent_, {&list}, [&list] {
        list.post();
        list.applyUpdates();
    });
}

bool Diagnoses::add(AdmissionId admission, qint64 user, const IcdEntry& entry) {
    // Checked before any query, so nothing is loaded or written for such an admission.
    if (!fitsLink(admission)) {
        messages_.warning(parent_, tooLargeText(admission));
        return false;
    }
    // Reloaded before the duplicate check, so the check is made against what the database holds
    // now, not what the grid last showed.
    GETICDRECORD(admission);
    if (isListed(entry)) {
        messages_.information(parent_, QStringLiteral("Diagnosis already exist"));
        return false;
    }
    const QDateTime now = dm_.serverNow();
    EditableQuery& list = *dm_.qry_icdrecord;
    list.append();
    list.setValue(QStringLiteral("HOSPITALRECORDID"), admission.linked());
    list.setValue(QStringLiteral("ICDID"), entry.id);
    list.setValue(QStringLiteral("CODE"), entry.code);
    list.setValue(QStringLiteral("DESCRIPTION"), entry.description);
    list.setValue(QStringLiteral("CREATEDBY"), user);
    list.setValue(QStringLiteral("CREATEDDATETIME"), now);
    list.setValue(QStringLiteral("CANCELLED"), QStringLiteral("N"));
    // On a refused write the list is not reloaded; store() has already dropped the new row.
    if (!store())
        return false;
    GETICDRECORD(admission);
    return true;
}

bool Diagnoses::remove(AdmissionId admission, qint64 user) {
    EditableQuery& list = *dm_.qry_icdrecord;
    if (!list.isOpen() || list.currentRow() < 0)
        return false;
    if (!messages_.confirm(parent_, QStringLiteral("Continue to delete this record?")))
        return false;
    const QDateTime now = dm_.serverNow();
    // Deleting only marks the row CANCELLED "Y" with its stamps; the reload leaves it out, as only
    // rows not cancelled are loaded.
    list.edit();
    list.setValue(QStringLiteral("CANCELLED"), QStringLiteral("Y"));
    list.setValue(QStringLiteral("CANCELLEDBY"), user);
    list.setValue(QStringLiteral("CANCELLEDDATETIME"), now);
    if (!store())
        return false;
    GETICDRECORD(admission);
    return true;
}

} // namespace kiv
