#include "data/CompanionRow.h"

#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/SummaryFilters.h"

#include <utility>
#include <vector>

namespace kiv {

namespace {

const QString link = QStringLiteral("HOSPRECID");

// The first store of a new row refused because another workstation stored
// the admission's row meanwhile: that one is the document.
class StoredElsewhere : public DatabaseError {
public:
    StoredElsewhere()
        : DatabaseError(QStringLiteral("Another workstation stored this document first.")) {}
};

// Inside the first store's transaction, which holds the write lock from its
// start: no second row for the admission can come in between.
void requireNoRow(Database& db, const QString& table, const QVariant& admission) {
    QSqlQuery stored =
        db.exec(QStringLiteral("SELECT ID FROM ") + table + db.dialect().lockedRead() +
                    QStringLiteral(" WHERE HOSPRECID = ?"),
                {admission});
    if (stored.next())
        throw StoredElsewhere();
}

} // namespace

StampColumns StampColumns::byId() {
    return {QStringLiteral("CREATEDBYID"), QStringLiteral("CREATEDDATETIME"),
            QStringLiteral("UPDATEDBYID"), QStringLiteral("UPDATEDDATETIME")};
}

StampColumns StampColumns::plain() {
    return {QStringLiteral("CREATEDBY"), QStringLiteral("CREATEDDATETIME"),
            QStringLiteral("UPDATEDBY"), QStringLiteral("UPDATEDDATETIME")};
}

CompanionRow::CompanionRow(Tdm_1& dm, EditableQuery& row, StampColumns stamps)
    : dm_(dm)
    , row_(row)
    , stamps_(std::move(stamps)) {}

void CompanionRow::load(AdmissionId admission) {
    row_.reopen(filters::companionOf(admission, row_.updateTable()));
    row_.edit();
}

bool CompanionRow::isNew() const {
    return row_.isOpen() && row_.currentRow() >= 0 &&
           row_.rowStatus(row_.currentRow()) == Dataset::RowStatus::Inserted;
}

void CompanionRow::store(AdmissionId admission, qint64 userId) {
    row_.edit();
    if (isNew())
        insertOrMerge(admission, userId);
    else
        write(admission, userId);
    load(admission);
}

bool CompanionRow::storeChanges(AdmissionId admission, qint64 userId) {
    if (!row_.isOpen() || row_.currentRow() < 0 || isNew() || !hasChanges())
        return false;
    store(admission, userId);
    return true;
}

bool CompanionRow::storePending(AdmissionId admission, qint64 userId) {
    if (!row_.isOpen() || row_.currentRow() < 0 || !(isNew() || hasChanges()))
        return false;
    store(admission, userId);
    return true;
}

bool CompanionRow::hasChanges() {
    // Posting the edit is what marks the row changed; editing goes on at once.
    row_.post();
    const bool changed = row_.hasPendingChanges();
    row_.edit();
    return changed;
}

void CompanionRow::write(AdmissionId admission, qint64 userId) {
    const bool isNewRow = isNew();
    const QDateTime now = dm_.serverNow();
    row_.edit();
    row_.setStamp(isNewRow ? stamps_.createdBy : stamps_.updatedBy, userId);
    row_.setStamp(isNewRow ? stamps_.createdAt : stamps_.updatedAt, now);
    const QVariant linked = filters::companionLink(admission, row_.updateTable());
    row_.setValue(link, linked);
    SaveSteps steps;
    if (isNewRow) {
        Database* db = row_.database();
        const QString table = row_.updateTable();
        steps.before = [db, table, linked] { requireNoRow(*db, table, linked); };
    }
    try {
        applyTogether({&row_}, steps);
    } catch (const DatabaseError&) {
        row_.edit();
        row_.dropStamps();
        throw;
    }
}

void CompanionRow::insertOrMerge(AdmissionId admission, qint64 userId) {
    try {
        write(admission, userId);
        return;
    } catch (const StoredElsewhere&) {
    }
    // What this workstation set on its new row goes onto the stored one; a
    // default it gave the new row, which nobody answered here, does not.
    std::vector<std::pair<QString, QVariant>> typed;
    const QStringList own{QStringLiteral("ID"), link,
                          stamps_.createdBy,    stamps_.createdAt,
                          stamps_.updatedBy,    stamps_.updatedAt};
    for (const QString& field : row_.fieldNames()) {
        const QVariant value = row_.value(field);
        if (!row_.isCalculated(field) && !value.isNull() && !own.contains(field) &&
            !row_.holdsDefault(field))
            typed.emplace_back(field, value);
    }
    row_.cancelUpdates();
    load(admission);
    for (const auto& [field, value] : typed)
        row_.setValue(field, value);
    write(admission, userId);
}

} // namespace kiv
