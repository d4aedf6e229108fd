// Generation of the drug record from the pharmacy's sales less returns.
#include "ward/DrugRecord.h"

#include "data/AccountFilters.h"
#include "data/DataModule.h"
#include "data/WardFilters.h"
#include "ui/Messages.h"
#include "ward/DrugText.h"

#include <QHash>
#include <algorithm>

namespace kiv {

namespace {

// The returned quantity of each item, rounded as the sales are.
QHash<qint64, qint64> returnedByItem(const Query& returns) {
    // The first row of an item is the one kept; a later row of the same item is skipped. Each
    // quantity goes through roundHalfEven, so a returned 2.5 counts as 2, as a sale of 2.5 would.
    QHash<qint64, qint64> returned;
    for (int row = 0; row < returns.rowCount(); ++row) {
        const qint64 item = returns.value(row, QStringLiteral("INVID")).toLongLong();
        if (!returned.contains(item))
            returned.insert(
                item, drugs::roundHalfEven(returns.value(row, QStringLiteral("QTY")).toDouble()));
    }
    return returned;
}

// What the generation stamps depend on in the admission's saved row of an
// item: whether it has a generation time and a generator.
struct SavedStamps {
    // True when the saved row's DATEGENERATED is null; noGenerator is the same for GENERATEDBY.
    bool noDate;
    bool noGenerator;
};

// Built from the admission's saved drug rows. The first saved row of an item decides its stamps.
QHash<qint64, SavedStamps> savedStampsByItem(const Query& saved) {
    QHash<qint64, SavedStamps> stamps;
    for (int row = 0; row < saved.rowCount(); ++row) {
        const qint64 item = saved.value(row, QStringLiteral("INVID")).toLongLong();
        if (!stamps.contains(item))
            stamps.insert(item, {saved.value(row, QStringLiteral("DATEGENERATED")).isNull(),
                                 saved.value(row, QStringLiteral("GENERATEDBY")).isNull()});
    }
    return stamps;
}

// The working rows of one kind ("N" coded, "Y" uncoded) by item; the first
// row of an item is the one generation refreshes.
QHash<qint64, int> workingRowsByItem(const MemTable& working, const QString& kind) {
    // The map is filled once per pass; openRow adds each appended row to it, so the same item sold
    // twice in one pass refreshes one row instead of adding two.
    QHash<qint64, int> rows;
    for (int row = 0; row < working.rowCount(); ++row) {
        if (working.value(row, QStringLiteral("NOGENERIC")).toString() != kind)
            continue;
        const qint64 item = working.value(row, QStringLiteral("INVID")).toLongLong();
        if (!rows.contains(item))
            rows.insert(item, row);
    }
    return rows;
}

// One generation run: the source rows, the lookups built once over them, and
// the stamps of this run.
class Generation {
public:
    // Reopens the coded and uncoded sales, their returns and the user's active account.
    // Construction must come before hasSales, which only reads the sales queries opened here. With
    // no active account the generator name stays empty.
    Generation(Tdm_1& dm, const LoopProgress& progress, AdmissionId admission, qint64 user)
        : dm_(dm)
        , working_(*dm.tb_Drugs)
        , progress_(progress)
        , admission_(admission) {
        dm.brw_Items->reopen(filters::drugSales(admission, true));
        dm.brw_NoGeneric->reopen(filters::drugSales(admission, false));
        dm.brw_ReturnItems->reopen(filters::drugReturns(admission, true));
        dm.brw_RetNoGeneric->reopen(filters::drugReturns(admission, false));
        dm.brw_user1->reopen(filters::activeAccount(user));
        userName_ = dm.brw_user1->isEmpty()
                        ? QString()
                        : dm.brw_user1->value(0, QStringLiteral("NAME")).toString();
    }

    // True when coded or uncoded sales exist. Returns are not subtracted here, so it can be true
    // even when every quantity later nets to zero or less.
    bool hasSales() const { return !dm_.brw_Items->isEmpty() || !dm_.brw_NoGeneric->isEmpty(); }

    void run() {
        // Taken once per run, so every row stamped in this run shares one time.
        now_ = drugs::dateGeneratedText(dm_.serverNow());
        // Must come before savedStampsByItem, which reads the rows this reopen selects.
        dm_.brw_Drugs->reopen(filters::generatedDrugs(admission_));
        saved_ = savedStampsByItem(*dm_.brw_Drugs);
        working_.open();
        // Coded items are handled before uncoded ones. Each pass keeps its own item-to-row map,
        // keyed by its NOGENERIC kind, so one item can have a row of each kind.
        codedPass();
        uncodedPass();
        progress_.finish();
    }

private:
    template <typename Fill>
    void eachSoldItem(const Query& sales, const Query& returns, const QString& noGeneric,
                      const QString& title, Fill fill);
    void codedPass();
    void uncodedPass();
    void set(const char* field, const QVariant& value) {
        working_.setValue(QLatin1String(field), value);
    }
    QString workingText(const char* field) const {
        return working_.value(QLatin1String(field)).toString();
    }
    void setDosage(const QString& dosage) {
        bool cut = false;
        set("DOSAGE", drugs::fitDosage(dosage, &cut));
        set("DOSAGECUT", cut ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    // Opens the item's working row for its refresh, or appends one; true when
    // the row is new.
    bool openRow(QHash<qint64, int>& rows, qint64 item) {
        // An existing row of the item is put into edit mode. Otherwise a row is appended, and its
        // position is recorded so later sales of the item reuse it.
        const auto found = rows.constFind(item);
        if (found != rows.cend()) {
            working_.setCurrentRow(*found);
            working_.edit();
            return false;
        }
        working_.append();
        rows.insert(item, working_.currentRow());
        return true;
    }
    // An item already saved keeps its generation time and generator.
    void stampGeneration(qint64 item) {
        // An item never saved always gets this run's time. A saved item gets the time, or this
        // run's user as generator, only where its saved value is null, so existing values written
        // by fill are left as they are.
        const auto saved = saved_.constFind(item);
        if (saved == saved_.cend()) {
            set("DATEGENERATED", now_);
            return;
        }
        if (saved->noDate)
            set("DATEGENERATED", now_);
        if (saved->noGenerator)
            set("GENERATEDBY", userName_);
    }

    Tdm_1& dm_;
    MemTable& working_;
    const LoopProgress& progress_;
    AdmissionId admission_;
    QString userName_;
    QString now_;
    QHash<qint64, SavedStamps> saved_;
};

// Every item of `sales` with a quantity left after its returns: its working
// row opened (or appended), filled by `fill`, stamped and posted.
template <typename Fill>
void Generation::eachSoldItem(const Query& sales, const Query& returns, const QString& noGeneric,
                              const QString& title, Fill fill) {
    // Net quantity = rounded sale minus rounded return. For example, 5.5 sold rounds to 6; with 2
    // returned, 4 remain. With 3 sold and 3 returned the result is 0: the item is skipped, and any
    // working row it already has keeps its old values.
    const QHash<qint64, qint64> returned = returnedByItem(returns);
    QHash<qint64, int> rows = workingRowsByItem(working_, noGeneric);
    progress_.begin(title, sales.rowCount());
    for (int group = 0; group < sales.rowCount(); ++group) {
        auto from = [&sales, group](const char* field) {
            return sales.value(group, QLatin1String(field));
        };
        const qint64 item = from("INVID").toLongLong();
        const qint64 quantity =
            drugs::roundHalfEven(from("QTY").toDouble()) - returned.value(item, 0);
        if (quantity > 0) {
            // openRow runs before fill's body, so fill knows whether the row is new. It writes its
            // fields first, and the stamps, kind, cost, total and item id are written after it.
            fill(from, quantity, openRow(rows, item));
            stampGeneration(item);
            set("NOGENERIC", noGeneric);
            set("COST", from("COST"));
            set("TOTAL", from("TOTAL"));
            set("INVID", item);
            // Posted per item, so an exception later in the loop leaves earlier items already in
            // the working table.
            working_.post();
        }
        progress_.step();
    }
}

// New rows copy the sale's descriptors and build their dosage. Existing rows get only a new
// quantity, plus what eachSoldItem writes.
void Generation::codedPass() {
    eachSoldItem(*dm_.brw_Items, *dm_.brw_ReturnItems, QStringLiteral("N"),
                 QStringLiteral("Loading Medicine Record"),
                 [this](const auto& from, qint64 quantity, bool newRow) {
                     if (newRow) {
                         // Without a generic description, the drug description stands in as the
                         // generic name, and the dosage is built from the quantity and the item
                         // unit instead of strength and form.
                         const bool hasGeneric = !from("GENERICDESCRIPTION").isNull();
                         for (const char* field :
                              {"FREQ", "ROUTE", "FREQID", "ROUTEID", "DRUGCODE", "DRUGDESCRIPTION",
                               "ISMANUAL", "STRENGTHDESCRIPTION", "FORMDESCRIPTION",
                               "UNITDESCRIPTION", "PACKAGEDESCRIPTION"})
                             set(field, from(field));
                         set("GENERICDESCRIPTION",
                             drugs::cleanName(
                                 from(hasGeneric ? "GENERICDESCRIPTION" : "DRUGDESCRIPTION")
                                     .toString()));
                         // For example, strength "500mg" and form "TABLET" give "500mg TABLET(s)".
                         // fitDosage then trims this text to 30 characters if needed and sets
                         // DOSAGECUT.
                         setDosage(hasGeneric ? from("STRENGTHDESCRIPTION").toString() +
                                                    QLatin1Char(' ') +
                                                    from("FORMDESCRIPTION").toString() +
                                                    QStringLiteral("(s)")
                                              : QString::number(quantity) + QLatin1Char(' ') +
                                                    from("ITEMUNIT").toString() +
                                                    QStringLiteral("(s)"));
                         set("DATEGENERATED", now_);
                         set("GENERATEDBY", userName_);
                     }
                     set("QTY", quantity);
                 });
}

// Uncoded rows are marked with a leading "*" and drug code "0". In this pass the generator is
// rewritten on every matched row, new or existing.
void Generation::uncodedPass() {
    eachSoldItem(*dm_.brw_NoGeneric, *dm_.brw_RetNoGeneric, QStringLiteral("Y"),
                 QStringLiteral("Loading Drugs and Medicine Record 2"),
                 [this](const auto& from, qint64 quantity, bool newRow) {
                     // A new row's generic name comes from the sale's NAME. An existing row keeps
                     // the name it holds, cleaned again.
                     if (newRow) {
                         for (const char* field :
                              {"FREQ", "ROUTE", "FREQID", "ROUTEID", "FORMDESCRIPTION"})
                             set(field, from(field));
                         set("GENERICDESCRIPTION",
                             QLatin1Char('*') + drugs::cleanName(from("NAME").toString()));
                         set("DRUGCODE", QStringLiteral("0"));
                         // A quantity of 3 with form "CAPSULE" gives "3 CAPSULE(s)" on a new row.
                         // The refresh branch builds "3 CAPSULE", without "(s)".
                         setDosage(QString::number(quantity) + QLatin1Char(' ') +
                                   from("FORMDESCRIPTION").toString() + QStringLiteral("(s)"));
                         set("DATEGENERATED", now_);
                     } else {
                         set("GENERICDESCRIPTION",
                             drugs::cleanName(workingText("GENERICDESCRIPTION")));
                         setDosage(QString::number(quantity) + QLatin1Char(' ') +
                                   workingText("FORMDESCRIPTION"));
                     }
                     set("QTY", quantity);
                     set("GENERATEDBY", userName_);
                 });
}

} // namespace

// Without sales, the working table is left as it was and only the message shows.
void DrugRecord::GenerateExecute(AdmissionId admission, qint64 user) {
    Generation generation(dm_, progress_, admission, user);
    if (!generation.hasSales()) {
        messages_.information(parent_, QStringLiteral("No medicine charges found."));
        return;
    }
    generation.run();
    messages_.information(parent_, QStringLiteral("Generating medicine record complete."));
}

void DrugRecord::NOMEDSClick(AdmissionId admission, qint64 user) {
    EditableQuery& summary = *dm_.qry_RFA;
    // These are the summary row's three no-medicine boxes, read and cleared together.
    const QStringList categories{QStringLiteral("OPD"), QStringLiteral("NB"), QStringLiteral("WB")};
    const bool anyTicked =
        std::any_of(categories.cbegin(), categories.cend(), [&summary](const QString& field) {
            return summary.text(field) == QLatin1String("Y");
        });
    if (!anyTicked)
        return;
    // Generation fills the working table but writes nothing to the database.
    GenerateExecute(admission, user);
    // Any row left in the working table after generation means the patient has medicine. In that
    // case the ticks are refused and set back to "N" on the summary row.
    if (dm_.tb_Drugs->isEmpty())
        return;
    messages_.information(
        parent_,
        QStringLiteral(
            "Patient has drugs and medicine charges found. Cannot perform this function!"));
    // The summary row is put into edit mode and given "N" in all three boxes. Nothing here posts
    // it.
    summary.edit();
    for (const QString& field : categories)
        summary.setValue(field, QStringLiteral("N"));
}

} // namespace kiv
