/*
 * Adds a hand-entered medicine to the admission's drug record through a pending new row in
 * qry_Drugs, the same query DrugRecord loads and saves through. prepare must run first: it opens
 * the lookup lists and appends the pending row with quantity 1. choose and saveGeneric fill the
 * drug code, generic name and cost from the library or from a newly stored manual medicine. save
 * checks the row, fills its descriptions, posts it and applies it under the summary guard. It then
 * copies the stored row into tb_Drugs and starts a fresh pending row.
 */
#include "ward/ManualEntry.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Filters.h"
#include "data/ManualMedicines.h"
#include "data/SummaryGuards.h"
#include "data/WardFilters.h"
#include "ui/Messages.h"
#include "ward/DrugRecord.h"
#include "ward/DrugText.h"
#include "ward/ManualCode.h"

#include <cmath>

namespace kiv {

namespace {

// The first row of `list` whose `field` holds `value`, compared trimmed
// (fixed-width columns come padded); -1 when none.
int findRow(const Dataset& list, const QString& field, const QString& value) {
    // Linear scan; the first match wins.
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.text(row, field) == value)
            return row;
    return -1;
}

QString textOf(const Dataset& list, int row, const char* field) {
    return list.text(row, QLatin1String(field));
}

} // namespace

ManualEntry::ManualEntry(Tdm_1& dm, Messages& messages, QWidget* parent)
    : dm_(dm)
    , messages_(messages)
    , parent_(parent) {}

QString ManualEntry::noDrugText() {
    return QStringLiteral("Choose a drug description first: no drug was chosen.");
}

void ManualEntry::prepare() {
    for (Query* list : {dm_.brw_Generic, dm_.brw_Unit, dm_.brw_Strength, dm_.brw_Form,
                        dm_.brw_Package, dm_.brw_Salt, dm_.brw_Medicine})
        list->reopen(filters::none());
    dm_.brw_Frequency->reopen(filters::namedNotCancelled());
    dm_.brw_Route->reopen(filters::namedNotCancelled());
    dm_.brw_Cost->reopen(filters::notCancelled());
    startPendingRow();
    // Sets the new pending row's quantity, so it starts at 1.
    dm_.qry_Drugs->setValue(QStringLiteral("QTY"), 1);
}

void ManualEntry::startPendingRow() {
    EditableQuery& pending = *dm_.qry_Drugs;
    // Reopened by ID 0 before the append, so the pending row is added to a freshly opened query.
    pending.reopen(filters::byId(0));
    pending.append();
}

void ManualEntry::discard() {
    EditableQuery& pending = *dm_.qry_Drugs;
    // Drops whatever the pending row holds that was not applied.
    if (pending.isOpen())
        pending.cancelUpdates();
}

std::optional<ManualEntry::LibraryCodes> ManualEntry::choose(const QString& code) {
    const Dataset& library = *dm_.brw_Medicine;
    const int medicine = findRow(library, QStringLiteral("DRUGCODE"), code.trimmed());
    // The blank check is needed because findRow could match a library row whose DRUGCODE is blank.
    // Unknown or blank codes return nullopt and leave the pending row untouched.
    if (code.trimmed().isEmpty() || medicine < 0)
        return std::nullopt;
    EditableQuery& pending = *dm_.qry_Drugs;
    if (!pending.isEditing())
        pending.edit();
    const QString genericCode = textOf(library, medicine, "GENCODE");
    // A medicine with no generic code, or one whose code is missing from the list, clears the
    // pending generic name.
    const int generic = genericCode.isEmpty()
                            ? -1
                            : findRow(*dm_.brw_Generic, QStringLiteral("GENERICCODE"), genericCode);
    pending.setValue(QStringLiteral("GENERIC"),
                     generic < 0
                         ? QVariant()
                         : dm_.brw_Generic->value(generic, QStringLiteral("GENERICDESCRIPTION")));
    const int price = findRow(*dm_.brw_Cost, QStringLiteral("MEDICINECODE"), code.trimmed());
    // PRICE1 is rounded to cents (4.999 gives 5.00). A medicine without a price row clears the
    // pending cost.
    pending.setValue(
        QStringLiteral("COST"),
        price < 0
            ? QVariant()
            : QVariant(std::round(dm_.brw_Cost->value(price, QStringLiteral("PRICE1")).toDouble() *
                                  100.0) /
                       100.0));
    // The medicine's own codes, handed back to the caller.
    return LibraryCodes{
        textOf(library, medicine, "SALTCODE"), textOf(library, medicine, "STRENGTHCODE"),
        textOf(library, medicine, "FORMCODE"), textOf(library, medicine, "UNITCODE"),
        textOf(library, medicine, "PACKAGECODE")};
}

ManualEntry::GenericResult ManualEntry::saveGeneric(const QString& description) {
    const QString trimmed = description.trimmed();
    // Blank text writes nothing.
    if (trimmed.isEmpty())
        return GenericResult::Blank;
    try {
        if (!dm_.database())
            throw DatabaseError::notConnected();
        // The medicine is stored under the trimmed text, but its code is built from the
        // description as typed, so leading blanks count toward the five-character prefix.
        const QString code =
            storeManualMedicine(*dm_.database(), trimmed, [&description](qint64 count) {
                return ManualCode::of(description, count);
            });
        EditableQuery& pending = *dm_.qry_Drugs;
        if (!pending.isEditing())
            pending.edit();
        pending.setValue(QStringLiteral("DRUGCODE"), code);
        // Reloaded so that fill and later choices find the new medicine.
        dm_.brw_Medicine->reopen(filters::none());
    } catch (const DatabaseError& error) {
        messages_.error(parent_, error.text());
        return GenericResult::Refused;
    }
    return GenericResult::Stored;
}

bool ManualEntry::check() {
    const Dataset& pending = *dm_.qry_Drugs;
    const QString code = pending.text(QStringLiteral("DRUGCODE"));
    if (code.isEmpty()) {
        messages_.warning(parent_, noDrugText());
        return false;
    }
    const double qty = pending.value(QStringLiteral("QTY")).toDouble();
    const double cost = pending.value(QStringLiteral("COST")).toDouble();
    // Both values must exceed 0. The message names quantity when it is below 1, otherwise cost.
    // For example, quantity 0 with cost 10 names quantity; quantity 2 with cost 0 names cost;
    // quantity 0.5 with cost 10 passes, and fill later raises it to 1.
    if (!(cost > 0 && qty > 0)) {
        messages_.warning(parent_, qty < 1 ? QStringLiteral("Quantity must be greater than zero!")
                                           : QStringLiteral("Cost must be greater than zero!"));
        return false;
    }
    const MemTable& working = *dm_.tb_Drugs;
    // A code already in the working table is refused, whether or not that row is stored.
    if (working.isOpen() && findRow(working, QStringLiteral("DRUGCODE"), code) >= 0) {
        messages_.warning(parent_, QStringLiteral("Generic already exists!"));
        return false;
    }
    return true;
}

void ManualEntry::fill(AdmissionId admission, const Descriptions& descriptions, bool* dosageCut) {
    EditableQuery& pending = *dm_.qry_Drugs;
    auto set = [&pending](const char* field, const QVariant& value) {
        pending.setValue(QLatin1String(field), value);
    };
    auto setWhenChosen = [&set](const char* field, const QString& text) {
        if (!text.isEmpty())
            set(field, text);
    };
    // An empty description keeps what the pending row already holds.
    setWhenChosen("STRENGTH", descriptions.strength);
    setWhenChosen("FORM", descriptions.form);
    // The dosage is strength, a blank, then form. For example, "500mg" and "TABLET" give "500mg
    // TABLET", 12 characters, which fitDosage leaves unchanged.
    const QString dosage = pending.value(QStringLiteral("STRENGTH")).toString() + QLatin1Char(' ') +
                           pending.value(QStringLiteral("FORM")).toString();
    set("DOSSAGE", drugs::fitDosage(dosage, dosageCut));
    setWhenChosen("UNIT", descriptions.unit);
    setWhenChosen("PACKAGE", descriptions.package);
    set("HOSPID", admission.bound());
    const Dataset& library = *dm_.brw_Medicine;
    const int medicine = findRow(library, QStringLiteral("DRUGCODE"),
                                 pending.text(QStringLiteral("DRUGCODE")));
    // Looked up by the pending drug code. When the library lacks it, ISMANUAL and the drug
    // description are left as they are.
    if (medicine >= 0) {
        const QVariant manual = library.value(medicine, QStringLiteral("ISMANUAL"));
        const QVariant description = library.value(medicine, QStringLiteral("DRUGDESCRIPTION"));
        set("ISMANUAL", manual);
        set("DRUGDESCRIPTION", description);
        // A manual medicine uses its drug description as its generic name.
        if (manual.toString() == QLatin1String("Y"))
            set("GENERIC", description);
    }
    // Quantities above 0 but below 1, which check lets through, are stored as 1.
    if (pending.value(QStringLiteral("QTY")).toDouble() < 1)
        set("QTY", 1);
}

bool ManualEntry::save(AdmissionId admission, const Descriptions& descriptions) {
    EditableQuery& pending = *dm_.qry_Drugs;
    // A closed query, a missing row or a failed check writes nothing.
    if (!pending.isOpen() || pending.currentRow() < 0 || !check())
        return false;
    bool dosageCut = false;
    try {
        if (!pending.isEditing())
            pending.edit();
        fill(admission, descriptions, &dosageCut);
        pending.post();
        // Post and guard run in one try block, so a refused guard returns false with the row kept
        // for a retry.
        applyTogether({&pending}, unpostedGuard(dm_, admission));
    } catch (const DatabaseError& error) {
        // The pending row stays as it is, still new, for another try; a
        // summary posted elsewhere meanwhile is said so in the box.
        messages_.error(parent_, error.text());
        return false;
    }
    // Must run before startPendingRow, which reopens qry_Drugs and would lose the stored row that
    // joinWorkingTable copies.
    joinWorkingTable(dosageCut);
    startPendingRow();
    return true;
}

// The stored row joins the record as loading would show it; the working
// table's other rows, saved or not, and what was typed on them stay.
void ManualEntry::joinWorkingTable(bool dosageCut) {
    // Opened here when the record was never loaded, so the row has a table to join.
    MemTable& working = *dm_.tb_Drugs;
    if (!working.isOpen())
        working.open();
    const EditableQuery& stored = *dm_.qry_Drugs;
    // The generator name is left empty.
    appendWorkingRow(working, stored, stored.currentRow(), QString());
    // Marks the dosage as cut only when fill had to shorten it; otherwise the row keeps what
    // appendWorkingRow gave it.
    if (dosageCut) {
        working.edit();
        working.setValue(QStringLiteral("DOSAGECUT"), QStringLiteral("Y"));
        working.post();
    }
}

} // namespace kiv
