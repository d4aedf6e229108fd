/*
 * Moves the admission's drug record between the database query qry_Drugs and the in-memory working
 * table tb_Drugs. viewDrugs loads live stored rows through appendWorkingRow, which ManualEntry
 * also uses to add a row it has just stored. UpdateExecute saves through writeRows and fillStored
 * in one transaction, then reloads with viewDrugs. DeleteMedsClick cancels one stored row and
 * drops it from the working table. The stored and working tables name their columns differently,
 * and appendWorkingRow and fillStored each map one side to the other.
 */
#include "ward/DrugRecord.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Filters.h"
#include "data/SummaryGuards.h"
#include "data/WardFilters.h"
#include "ui/Messages.h"
#include "ui/SafeAction.h"
#include "ward/DrugText.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace kiv {

namespace {

// Whitespace-only text counts as blank, like null.
bool isBlank(const QVariant& value) {
    return value.isNull() || value.toString().trimmed().isEmpty();
}

// COST is a currency amount of two decimals.
double currency(const QVariant& value) {
    // Rounds to cents, half away from zero: 3.14159 becomes 314.159, then 314, then 3.14.
    return std::round(value.toDouble() * 100.0) / 100.0;
}

} // namespace

// Appends and posts one working row from a stored row, renaming columns on the way (HOSPID to
// REFID, DOSSAGE to DOSAGE, and so on). Every row appended here is of the coded kind "N".
void appendWorkingRow(MemTable& working, const Dataset& saved, int row, const QString& generator) {
    auto from = [&saved, row](const char* field) { return saved.value(row, QLatin1String(field)); };
    auto set = [&working](const char* field, const QVariant& value) {
        working.setValue(QLatin1String(field), value);
    };
    working.append();
    set("REFID", from("HOSPID"));
    set("QTY", from("QTY"));
    set("UNITDESCRIPTION", from("UNIT"));
    set("COST", from("COST"));
    set("DRUGCODE", from("DRUGCODE"));
    set("DRUGDESCRIPTION", from("DRUGDESCRIPTION"));
    set("GENERICDESCRIPTION", from("GENERIC"));
    set("STRENGTHDESCRIPTION", from("STRENGTH"));
    set("FORMDESCRIPTION", from("FORM"));
    set("PACKAGEDESCRIPTION", from("PACKAGE"));
    set("FREQ", from("FREQNAME"));
    set("ROUTE", from("ROUTENAME"));
    set("FREQID", from("FREQUENCYID"));
    set("ROUTEID", from("ROUTEID"));
    set("ID", from("ID"));
    set("TOTAL", from("COST").toDouble() * from("QTY").toDouble());
    set("DOSAGE", from("DOSSAGE"));
    set("ISMANUAL", from("ISMANUAL"));
    set("INVID", from("INVID").isNull() ? 0 : from("INVID").toLongLong());
    set("NOGENERIC", QStringLiteral("N"));
    set("DATEGENERATED", drugs::dateGeneratedText(from("DATEGENERATED").toDateTime()));
    set("GENERATEDBY", generator);
    // TOTAL has just been recomputed from cost and quantity, not read from the stored row; for
    // example, 2.5 × 4 gives 10. A null INVID becomes 0, and a null or invalid generation time
    // becomes empty text.
    working.post();
}

DrugRecord::DrugRecord(Tdm_1& dm, Messages& messages, QWidget* parent)
    : dm_(dm)
    , messages_(messages)
    , parent_(parent) {}

void DrugRecord::viewDrugs(AdmissionId admission) {
    Query& saved = *dm_.qry_Drugs;
    // Loads the live rows only; fillStored reopens the same query with cancelled rows included.
    saved.reopen(filters::liveDrugs(admission));
    readLastGeneration(admission);

    // Each row shows its own generator; accounts since cancelled show none.
    dm_.brw_userdrugs->reopen(filters::drugGenerators(admission));
    // Maps generator id to account name, first row per id. Ids with no row give an empty name
    // through QHash::value.
    QHash<qint64, QString> generators;
    for (int row = 0; row < dm_.brw_userdrugs->rowCount(); ++row) {
        const qint64 id = dm_.brw_userdrugs->value(row, QStringLiteral("GENERATEDBY")).toLongLong();
        if (!generators.contains(id))
            generators.insert(id, dm_.brw_userdrugs->value(row, QStringLiteral("NAME")).toString());
    }

    MemTable& working = *dm_.tb_Drugs;
    // Emptied before the check below, so an admission with no stored rows leaves an empty working
    // table.
    working.emptyTable();
    if (saved.isEmpty())
        return;
    progress_.begin(QStringLiteral("Loading Medicine Record"), saved.rowCount());
    for (int row = 0; row < saved.rowCount(); ++row) {
        appendWorkingRow(
            working, saved, row,
            generators.value(saved.value(row, QStringLiteral("GENERATEDBY")).toLongLong()));
        progress_.step();
    }
    // Leaves the first loaded row current.
    working.first();
    progress_.finish();
}

void DrugRecord::readLastGeneration(AdmissionId admission) {
    Query& last = *dm_.brw_drugs_datelastgenerated;
    last.reopen(filters::generatedDrugs(admission));
    const QVariant time =
        last.isEmpty() ? QVariant() : last.value(0, QStringLiteral("LASTGENERATED"));
    // An empty query or a null time gives empty text, which the label shows as nothing generated.
    lastGeneration_ = time.isNull() ? QString() : drugs::lastGenerationText(time.toDateTime());
}

bool DrugRecord::UpdateExecute(AdmissionId admission, qint64 user) {
    const bool prompt = dm_.promptSaveDrugs;
    MemTable& working = *dm_.tb_Drugs;
    // An empty working table writes nothing and still counts as success.
    if (working.isEmpty()) {
        if (prompt)
            messages_.warning(parent_, QStringLiteral("No medicine record to save!"));
        return true;
    }
    if (prompt) {
        for (int row = 0; row < working.rowCount(); ++row) {
            // The warning is shown once, at the first uncoded row. Saving goes on anyway;
            // fillStored skips uncoded rows, so they are not stored.
            if (working.value(row, QStringLiteral("NOGENERIC")).toString() == QLatin1String("Y")) {
                messages_.warning(parent_,
                                  QStringLiteral("Some item(s) has/have no generic code indicated "
                                                 "and cannot be saved at the moment!"));
                break;
            }
        }
    }
    // On failure no reload happens, so the working table keeps the user's unsaved rows.
    if (!writeRows(admission, user))
        return false;
    if (prompt)
        messages_.information(parent_, QStringLiteral("Updating medicine record complete."));
    // The reload replaces the working table with the stored rows, so uncoded rows are gone from it
    // afterwards.
    viewDrugs(admission);
    return true;
}

bool DrugRecord::writeRows(AdmissionId admission, qint64 user) {
    EditableQuery& saved = *dm_.qry_Drugs;
    // Built before the transaction. Its optional before step runs inside it, ahead of the row
    // writes.
    const SaveSteps guard = unpostedGuard(dm_, admission);
    try {
        storeOrDrop({&saved}, [&] {
            // The stored rows are read inside the save's transaction, which holds
            // the write lock: what another workstation stored just before is seen.
            applyTogether({&saved}, {[&] {
                              // Runs before fillStored, so its check sees the state before any
                              // drug row is written.
                              if (guard.before)
                                  guard.before();
                              fillStored(admission, user);
                          }});
        });
    } catch (const PostedElsewhere&) {
        // The editor says so and shows the summary posted.
        throw;
    } catch (const DatabaseError& error) {
        // The working table still holds every row and entry; nothing was kept.
        messages_.error(parent_, error.text());
        return false;
    }
    return true;
}

// Each savable working row is matched to a stored row in one of three ways: by its own ID; when it
// has no ID, by the item's live row that no other working row claims; otherwise a new row is
// appended.
void DrugRecord::fillStored(AdmissionId admission, qint64 user) {
    MemTable& working = *dm_.tb_Drugs;
    EditableQuery& saved = *dm_.qry_Drugs;
    // Every row of the admission, cancelled ones included: a row cancelled
    // elsewhere meanwhile is live again once saved from here.
    saved.reopen(filters::allDrugs(admission));
    QHash<qint64, int> savedRows;
    // The live generated row of each item, which a generation not yet saved
    // here refreshes instead of listing the item twice.
    QHash<qint64, int> liveItems;
    for (int row = 0; row < saved.rowCount(); ++row) {
        // Maps stored ID to row position, covering cancelled rows as well as live ones.
        savedRows.insert(saved.value(row, QStringLiteral("ID")).toLongLong(), row);
        const qint64 item = saved.value(row, QStringLiteral("INVID")).toLongLong();
        // Only rows with an item id and CANCELLED "N" count. For an item with several live rows,
        // the last one found is kept.
        if (item > 0 &&
            saved.value(row, QStringLiteral("CANCELLED")).toString() == QLatin1String("N"))
            liveItems.insert(item, row);
    }
    // Stored rows the working table already holds as themselves.
    QSet<int> held;
    // A working ID with no stored row adds -1, which no row position matches.
    for (int row = 0; row < working.rowCount(); ++row) {
        const QVariant id = working.value(row, QStringLiteral("ID"));
        if (!id.isNull())
            held.insert(savedRows.value(id.toLongLong(), -1));
    }

    for (int row = 0; row < working.rowCount(); ++row) {
        auto from = [&working, row](const char* field) {
            return working.value(row, QLatin1String(field));
        };
        // Rows with no drug code and uncoded rows are never written.
        if (isBlank(from("DRUGCODE")) || from("NOGENERIC").toString() == QLatin1String("Y"))
            continue;
        const QVariant id = from("ID");
        const qint64 item = from("INVID").toLongLong();
        // A working row whose saved row is gone is stored anew: nothing the
        // user sees is lost.
        if (!id.isNull() && savedRows.contains(id.toLongLong())) {
            saved.setCurrentRow(savedRows.value(id.toLongLong()));
            saved.edit();
        } else if (id.isNull() && liveItems.contains(item) &&
                   !held.contains(liveItems.value(item))) {
            // take removes the item from liveItems, so a second ID-less working row of the same
            // item appends instead of overwriting. For example, an ID-less row for item 42 whose
            // live row 3 is unclaimed edits row 3.
            saved.setCurrentRow(liveItems.take(item));
            saved.edit();
        } else {
            saved.append();
        }
        auto set = [&saved](const char* field, const QVariant& value) {
            saved.setValue(QLatin1String(field), value);
        };
        // The working table keeps this time as text. Text that fails to parse is stored as null.
        const QDateTime generated = drugs::dateGeneratedTime(from("DATEGENERATED").toString());
        set("DATEGENERATED", generated.isValid() ? QVariant(generated) : QVariant());
        set("GENERIC", from("GENERICDESCRIPTION"));
        set("HOSPID", admission.bound());
        set("QTY", from("QTY"));
        set("UNIT", from("UNITDESCRIPTION"));
        set("DOSSAGE", from("DOSAGE"));
        set("COST", currency(from("COST")));
        set("FREQUENCYID", from("FREQID"));
        set("ROUTEID", from("ROUTEID"));
        set("FREQNAME", from("FREQ"));
        set("ROUTENAME", from("ROUTE"));
        set("DRUGCODE", from("DRUGCODE"));
        set("DRUGDESCRIPTION", from("DRUGDESCRIPTION"));
        set("STRENGTH", from("STRENGTHDESCRIPTION"));
        set("FORM", from("FORMDESCRIPTION"));
        set("PACKAGE", from("PACKAGEDESCRIPTION"));
        set("CANCELLED", QStringLiteral("N"));
        set("INVID", from("INVID"));
        set("GENERATEDBY", user);
        // The generator is this saving user's id on every row written, replacing the stored
        // generator. CANCELLED "N" makes a row that was cancelled elsewhere live again.
        saved.post();
    }
}

bool DrugRecord::DeleteMedsClick(qint64 user) {
    MemTable& working = *dm_.tb_Drugs;
    // Returns false without changes when the table is closed or has no current row.
    if (!working.isOpen() || working.currentRow() < 0)
        return false;
    const QVariant id = working.value(QStringLiteral("ID"));
    // A row without an ID was never stored; it is only removed from the working table.
    if (!id.isNull()) {
        EditableQuery& saved = *dm_.qry_Drugs;
        const bool stored = storeOrCancel(messages_, parent_, {&saved}, [&] {
            saved.reopen(filters::byId(id.toLongLong()));
            // When the stored row no longer exists, nothing is written, but the working row is
            // still removed.
            if (!saved.isEmpty()) {
                saved.first();
                saved.edit();
                saved.setValue(QStringLiteral("CANCELLED"), QStringLiteral("Y"));
                saved.setValue(QStringLiteral("CANCELLEDBY"), user);
                saved.setValue(QStringLiteral("CANCELLEDDATETIME"), dm_.serverNow());
                saved.post();
                const AdmissionId admission =
                    AdmissionId::fromValue(saved.value(QStringLiteral("HOSPID")));
                // The guard is checked for the admission read from the cancelled row, inside the
                // same store as the cancellation.
                applyTogether({&saved}, unpostedGuard(dm_, admission));
            }
        });
        // A refused write keeps the working row.
        if (!stored)
            return false;
    }
    working.remove();
    return true;
}

} // namespace kiv
