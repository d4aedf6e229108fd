#pragma once

#include "data/Query.h"

#include <functional>
#include <initializer_list>
#include <map>

class QSqlQuery;

namespace kiv {

// A query whose rows are edited in memory and written back to its update
// table by a save. Rows are found by `ID`, or with `matchChanged` by `ID` and
// the old values of the changed columns.
class EditableQuery : public Query {
    Q_OBJECT
public:
    enum class KeyMode { Id, IdAndChangedColumns };

    EditableQuery(const QString& name, const QStringList& lines, const QString& updateTable,
                  KeyMode keyMode = KeyMode::Id, QObject* parent = nullptr);

    const QString& updateTable() const { return updateTable_; }
    bool hasPendingChanges() const;

    // Sets a stamp of the current row (who saved, when, who holds it): the
    // next save writes it even when it equals the value read, since another
    // workstation may have stored another meanwhile. Other columns are written
    // only when they changed, so that two workstations editing different
    // fields keep each other's work.
    void setStamp(const QString& field, const QVariant& value);
    // Sets a value the program gives a new row (the current one) before the
    // user types into it: a default, not an answer (see holdsDefault).
    void setDefault(const QString& field, const QVariant& value);
    // Whether the current row's field still holds the default set for it.
    bool holdsDefault(const QString& field) const;
    // After a refused save: puts each stamp of the current row back to the
    // value it replaced, written again only where that differs from the
    // value read, so nothing of a save that never happened is stored by the
    // next write of the row.
    void dropStamps();

    // Saves this query's pending changes in one transaction (see applyTogether).
    void applyUpdates();
    // Drops every pending change: changed rows read as fetched again, new
    // rows go, removed rows come back.
    void cancelUpdates();

    // The two halves of a save, for applyTogether: write every pending change
    // inside the caller's transaction, leaving memory as it is; then, once
    // the transaction has committed, take the written state as the new
    // original. The new rows' IDs are handed from one to the other.
    using NewIds = std::vector<std::pair<int, qint64>>;
    NewIds writePending();
    void settle(const NewIds& newIds);

protected:
    bool keepsPendingChanges() const override { return true; }
    void keepRemoved(Row&& row) override { removed_.push_back(std::move(row)); }
    void afterClose() override
    {
        removed_.clear();
        stamped_.clear();
        defaults_.clear();
    }

private:
    bool isTableColumn(int column) const;
    QVariant boundValue(int column, const QVariant& value) const;
    qint64 insertRow(const Row& row);
    void updateRow(const Row& row, int index);
    void deleteRow(const Row& row);
    QVariant keyOf(const Row& row) const;
    void requireRowsAffected(QSqlQuery& query, const QVariant& key) const;

    QString updateTable_;
    const schema::Table* table_;
    KeyMode keyMode_;
    std::vector<Row> removed_;
    // Columns set by setStamp with the values they replaced, by row, until
    // the next save or cancel.
    std::map<int, std::map<int, QVariant>> stamped_;
    // Defaults set by setDefault, by row and column, until the next save or cancel.
    std::map<int, std::map<int, QVariant>> defaults_;
};

// What a save does in its transaction besides writing the queries' rows: a
// check before them (throwing refuses the save) and statements after them.
// With either, the transaction holds the write lock from its start, so that
// what they read is what the save writes over.
struct SaveSteps {
    std::function<void()> before = {};
    std::function<void()> after = {};
};

// Saves the pending changes of several queries in one transaction on their
// database: all of them reach the database or none. Rows become clean only
// after the commit; when anything fails, the transaction rolls back, every
// query keeps all its pending changes (new rows stay new) and the error is
// thrown as DatabaseError.
void applyTogether(const QList<EditableQuery*>& queries, const SaveSteps& steps = {});

// Runs a store into `written`; when the database refuses it, their pending
// changes are dropped, so that no later save writes what was refused, and
// the refusal is thrown on as DatabaseError.
void storeOrDrop(std::initializer_list<EditableQuery*> written, const std::function<void()>& store);

} // namespace kiv
