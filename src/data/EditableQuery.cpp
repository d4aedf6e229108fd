/*
 * Keeps a query's rows editable in memory and writes them back to one schema table. Rows carry a
 * status and, once changed, their original values. Removed rows wait in removed_, and per-row maps
 * hold stamps and defaults. A save goes through applyTogether: it opens a transaction, calls
 * writePending on each query (deletes, then inserts and updates in row order), commits, and only
 * then calls settle to make rows clean and fill in new IDs. cancelUpdates restores the rows as
 * read, and storeOrDrop calls it for the queries involved when a store fails with DatabaseError.
 */
#include "data/EditableQuery.h"

#include "data/ColumnValues.h"
#include "data/Database.h"
#include "data/DatabaseError.h"

#include <stdexcept>

namespace kiv {

namespace {

// The column whose value finds a row again in UPDATE and DELETE, and which receives the IDs of
// inserted rows.
const QString idField = QStringLiteral("ID");

} // namespace

EditableQuery::EditableQuery(const QString& name, const QStringList& lines,
                             const QString& updateTable, KeyMode keyMode, QObject* parent)
    : Query(name, lines, parent), updateTable_(updateTable),
      table_(schema::findTable(updateTable)), keyMode_(keyMode)
{
    // The table must be described in the schema, since isTableColumn, boundValue and updateRow
    // read its columns through table_ without checking for null.
    if (!table_)
        throw std::logic_error(name.toStdString() + ": no table " + updateTable.toStdString());
}

bool EditableQuery::hasPendingChanges() const
{
    // A removed row counts even when every kept row is unchanged.
    if (!removed_.empty())
        return true;
    for (const Row& row : rows_)
        if (row.status != RowStatus::Unchanged)
            return true;
    return false;
}

// Only real columns of the update table are written: joined names, aliases
// and calculated fields stay in memory.
bool EditableQuery::isTableColumn(int column) const
{
    if (isCalculated(column))
        return false;
    // A field name the table lacks gives a null column and is not written. Identity columns are
    // left for the server to fill.
    const schema::Column* c = table_->column(fieldNames().at(column));
    return c != nullptr && !c->identity;
}

// Nulls go out typed, so that every server knows the column's type.
QVariant EditableQuery::boundValue(int column, const QVariant& value) const
{
    // Only called for table columns, so the column lookup is not null here.
    if (!value.isNull())
        return value;
    return typedNull(table_->column(fieldNames().at(column))->type);
}

QVariant EditableQuery::keyOf(const Row& row) const
{
    const int id = fieldIndex(idField);
    if (id < 0 || isCalculated(id))
        throw DatabaseError(QStringLiteral("%1: the changes cannot be saved, the rows carry no ID.")
                                .arg(name()));
    // A modified row is found by the ID it was read with, so a changed ID in memory still reaches
    // the stored row.
    const RowValues& read = row.original ? *row.original : row.values;
    return read.at(id);
}

void EditableQuery::setStamp(const QString& field, const QVariant& value)
{
    // The value as held, not as read: put back, it equals the value read.
    const int column = requiredField(field);
    // try_emplace keeps the value from before the first stamp since the last save. Stamping the
    // same field twice still lets dropStamps return to the value held before either stamp.
    stamped_[currentRow()].try_emplace(column, rows_[size_t(currentRow())].values.at(column));
    setValue(field, value);
}

void EditableQuery::setDefault(const QString& field, const QVariant& value)
{
    setValue(field, value);
    // Recorded after setValue, so holdsDefault compares later values against exactly what was set.
    defaults_[currentRow()][fieldIndex(field)] = value;
}

bool EditableQuery::holdsDefault(const QString& field) const
{
    const auto row = defaults_.find(currentRow());
    if (row == defaults_.end())
        return false;
    const auto column = row->second.find(fieldIndex(field));
    // The test is by value: true only while the field equals the default, including when the user
    // types that same value back.
    return column != row->second.end() && value(field) == column->second;
}

void EditableQuery::dropStamps()
{
    const auto stamped = stamped_.find(currentRow());
    if (stamped == stamped_.end())
        return;
    // The map is moved out and erased before the values go back. The restored columns then count
    // as ordinary columns again, written by the next update only where they differ from the
    // original.
    const std::map<int, QVariant> replaced = std::move(stamped->second);
    stamped_.erase(stamped);
    for (const auto& [column, value] : replaced)
        setValue(fieldNames().at(column), value);
}

// A save of this query alone, with no check before and no statements after, so the transaction
// takes its lock at the first write.
void EditableQuery::applyUpdates() { applyTogether({this}); }

EditableQuery::NewIds EditableQuery::writePending()
{
    // Posts an edit in progress so the row being typed is written with the rest.
    if (isEditing())
        post();
    NewIds newIds;
    // Deletes run before inserts and updates.
    for (const Row& row : removed_)
        deleteRow(row);
    for (int i = 0; i < rowCount(); ++i) {
        const Row& row = rows_[size_t(i)];
        // Each new row's position is paired with the ID the server gave it. rows_ is not touched,
        // so a later failure leaves everything pending.
        if (row.status == RowStatus::Inserted)
            newIds.emplace_back(i, insertRow(row));
        else if (row.status == RowStatus::Modified || stamped_.count(i))
            updateRow(row, i);
    }
    return newIds;
}

// Called only after the commit, with the pairs that writePending of this query returned.
void EditableQuery::settle(const NewIds& newIds)
{
    const int id = fieldIndex(idField);
    for (const auto& [row, newId] : newIds)
        if (id >= 0)
            rows_[size_t(row)].values.set(id, newId);
    for (Row& row : rows_) {
        row.status = RowStatus::Unchanged;
        row.original.reset();
    }
    removed_.clear();
    stamped_.clear();
    defaults_.clear();
    // Only inserted rows are signalled, because only their values changed here, with the new ID.
    if (!newIds.empty())
        for (const auto& written : newIds)
            emit rowChanged(written.first);
}

void EditableQuery::cancelUpdates()
{
    // An open edit is abandoned first so its values do not survive into the restored rows.
    if (isEditing())
        cancel();
    std::vector<Row> kept;
    // Takes each row back to its values as read, clears its cached calculated values and marks it
    // unchanged. Inserted rows never reach this and are dropped.
    auto keepAsRead = [&kept](Row& row) {
        if (row.original)
            row.values = std::move(*row.original);
        row.original.reset();
        row.calculated.reset();
        row.status = RowStatus::Unchanged;
        kept.push_back(std::move(row));
    };
    for (Row& row : rows_)
        if (row.status != RowStatus::Inserted)
            keepAsRead(row);
    // Removed rows come back after the kept rows, not at their former positions.
    for (Row& row : removed_)
        keepAsRead(row);
    removed_.clear();
    stamped_.clear();
    defaults_.clear();
    // The current position is clamped to the new row count. A current row of 5 with 3 rows kept
    // becomes 2; with none kept it becomes -1.
    const int current = std::min(currentRow(), int(kept.size()) - 1);
    rows_ = std::move(kept);
    endFill();
    setCurrentRow(current);
}

// Null values and non-table columns are left out, so the server's defaults apply to them. A row
// with NAME "A" and AGE null gives "INSERT INTO T (NAME) VALUES (?)"; with nothing to write it
// gives DEFAULT VALUES.
qint64 EditableQuery::insertRow(const Row& row)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (int i = 0; i < dataFieldCount(); ++i) {
        if (row.values.isNull(i) || !isTableColumn(i))
            continue;
        columns << fieldNames().at(i);
        marks << QStringLiteral("?");
        values << row.values.at(i);
    }
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(updateTable_)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(updateTable_, columns.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    return database()->insert(sql, values);
}

// Writes a row's changed columns and its stamped columns. The row is found by ID and, in
// IdAndChangedColumns mode, also by each changed column's old value. For example, ID 7 with NAME
// changed from "A" to "B" gives "UPDATE T SET NAME = ? WHERE ID = ? AND NAME = ?", bound as ("B",
// 7, "A").
void EditableQuery::updateRow(const Row& row, int index)
{
    const QVariant key = keyOf(row);
    const auto stamped = stamped_.find(index);
    auto isStamp = [&](int column) {
        return stamped != stamped_.end() && stamped->second.count(column) > 0;
    };
    QStringList assignments;
    QStringList conditions{QStringLiteral("ID = ?")};
    QVariantList values;
    QVariantList keyValues{key};
    for (int i = 0; i < dataFieldCount(); ++i) {
        const QVariant now = row.values.at(i);
        // A row without original values counts as unchanged in every column, so only its stamps
        // are written.
        const QVariant before = row.original ? row.original->at(i) : now;
        // The nullness test catches a change between null and a value the QVariant comparison
        // holds equal to it.
        const bool unchanged = now == before && now.isNull() == before.isNull();
        if ((unchanged && !isStamp(i)) || !isTableColumn(i))
            continue;
        const QString& field = fieldNames().at(i);
        assignments << field + QStringLiteral(" = ?");
        values << boundValue(i, now);
        if (keyMode_ == KeyMode::IdAndChangedColumns && !unchanged) {
            if (before.isNull()) {
                // An old null is matched with IS NULL, since "= ?" bound to null matches no row.
                conditions << field + QStringLiteral(" IS NULL");
            } else {
                conditions << field + QStringLiteral(" = ?");
                keyValues << before;
            }
        }
    }
    // Nothing changed and nothing stamped: no statement is sent.
    if (assignments.isEmpty())
        return;
    QSqlQuery query = database()->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                           .arg(updateTable_, assignments.join(QStringLiteral(", ")),
                                                conditions.join(QStringLiteral(" AND "))),
                                       values + keyValues);
    requireRowsAffected(query, key);
}

void EditableQuery::deleteRow(const Row& row)
{
    const QVariant key = keyOf(row);
    QSqlQuery query =
        database()->exec(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(updateTable_), {key});
    requireRowsAffected(query, key);
}

void EditableQuery::requireRowsAffected(QSqlQuery& query, const QVariant& key) const
{
    // Only a count of exactly zero refuses; a driver that reports no count (-1) passes. Inside
    // applyTogether the throw abandons the transaction before its commit.
    if (query.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("%1: the row with ID %2 was not found; another "
                                           "workstation may have changed it.")
                                .arg(updateTable_, key.toString()));
}

void applyTogether(const QList<EditableQuery*>& queries, const SaveSteps& steps)
{
    if (queries.isEmpty())
        return;
    // Every query is written through the first query's database.
    Database* database = queries.first()->database();
    if (!database)
        throw DatabaseError(QStringLiteral("There is no connection to the database."));
    std::vector<EditableQuery::NewIds> written;
    {
        // With a check or extra statements, the write lock is taken when the transaction opens.
        // Otherwise it is taken at the first write.
        const bool locks = steps.before || steps.after;
        Transaction transaction(*database, locks ? Transaction::Lock::FromStart
                                                 : Transaction::Lock::AtFirstWrite);
        if (steps.before)
            steps.before();
        for (EditableQuery* query : queries)
            written.push_back(query->writePending());
        if (steps.after)
            steps.after();
        transaction.commit();
    }
    // Settling runs only after the block, so a throw anywhere before the commit leaves every
    // query's changes pending. written is aligned with queries by index.
    for (qsizetype i = 0; i < queries.size(); ++i)
        queries[i]->settle(written[size_t(i)]);
}

void storeOrDrop(std::initializer_list<EditableQuery*> written, const std::function<void()>& store)
{
    // Only DatabaseError drops the changes; any other exception passes through with them kept.
    // Closed queries are skipped.
    try {
        store();
    } catch (const DatabaseError&) {
        for (EditableQuery* query : written)
            if (query->isOpen())
                query->cancelUpdates();
        throw;
    }
}

} // namespace kiv
