/*
 * Carries the drug page's catalogue actions: opening the manual entry for the open admission,
 * adding a frequency or route name, and showing a working row's charges. A new name passes through
 * three steps. storeName loops on the name dialog until the catalogue write succeeds or the user
 * cancels. addName then reopens the name list. putName writes the name into the row being edited.
 * dm_.meds picks that row: the manual entry's pending qry_Drugs row while that dialog runs,
 * otherwise the grid's current tb_Drugs row.
 */
#include "ward/MedicineActions.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Session.h"
#include "data/WardFilters.h"
#include "ui/Messages.h"
#include "ward/CatalogueNames.h"
#include "ward/ChargeLines.h"
#include "ward/Charges.h"
#include "ward/Meds.h"
#include "ward/NameDialog.h"

namespace kiv {

MedicineActions::MedicineActions(Tdm_1& dm, Messages& messages, const Session& session,
                                 Dialogs dialogs, QObject* parent)
    : QObject(parent)
    , dm_(dm)
    , messages_(messages)
    , session_(session)
    , dialogs_(dialogs) {
    // The manual entry's "+" buttons call back into this object, so a name added there takes the
    // same store-and-put path as one added from the grid.
    dialogs_.meds.addFrequency = [this] { AddFreqExecute(); };
    dialogs_.meds.addRoute = [this] { AddRouteExecute(); };
}

void MedicineActions::AddMedsExecute() {
    dialogs_.meds.run(admission_);
}

void MedicineActions::AddFreqExecute() {
    addName({dialogs_.freq, *dm_.qry_Freq, *dm_.brw_Frequency, "FREQNAME", "FREQ"});
}

void MedicineActions::AddRouteExecute() {
    addName({dialogs_.route, *dm_.qry_Route, *dm_.brw_Route, "ROUTENAME", "ROUTE"});
}

// A refused write shows the error box and asks again with the name typed,
// until the name is stored or the dialog cancelled; only a stored name
// reaches a row.
void MedicineActions::addName(const NameTarget& target) {
    const std::optional<QString> name = storeName(target);
    if (!name)
        return;
    target.names.reopen(filters::namedNotCancelled());
    putName(target, *name);
}

std::optional<QString> MedicineActions::storeName(const NameTarget& target) {
    std::optional<QString> kept;
    for (;;) {
        // The first ask shows an empty box; after a refused write, kept carries the typed name
        // back into the box for another try.
        const std::optional<QString> name = target.dialog.ask(kept);
        if (!name)
            return std::nullopt;
        try {
            addCatalogueName(dm_, target.writer, *name, session_.userid);
            return name;
        } catch (const DatabaseError& error) {
            messages_.error(&target.dialog, error.text());
            kept = name;
        }
    }
}

void MedicineActions::putName(const NameTarget& target, const QString& name) {
    // With dm_.meds set the name goes to the pending qry_Drugs row under pendingField, otherwise
    // to tb_Drugs under workingField; for a frequency that is FREQNAME versus FREQ.
    Dataset& row = dm_.meds ? static_cast<Dataset&>(*dm_.qry_Drugs) : *dm_.tb_Drugs;
    // With no open dataset or no current row the name stays stored in the catalogue, but no row
    // takes it.
    if (!row.isOpen() || row.currentRow() < 0)
        return;
    if (!row.isEditing())
        row.edit();
    row.setValue(QLatin1String(dm_.meds ? target.pendingField : target.workingField), name);
    // The working row is posted at once; the pending row stays open for the dialog.
    if (!dm_.meds)
        row.post();
}

void MedicineActions::ChargesExecute() {
    const MemTable& working = *dm_.tb_Drugs;
    if (!working.isOpen() || working.currentRow() < 0)
        return;
    // The charge lines are loaded for this admission and the row's inventory item; when loading
    // reports false the viewer is not opened.
    const qint64 item = working.value(QStringLiteral("INVID")).toLongLong();
    if (!loadChargeLines(dm_, admission_, item))
        return;
    dialogs_.charges.run(working.value(QStringLiteral("GENERICDESCRIPTION")).toString());
}

} // namespace kiv
