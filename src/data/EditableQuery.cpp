#include "data/EditableQuery.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Schema.h"

namespace kiv {

EditableQuery::EditableQuery(const QString& name, const QStringList& lines,
                             const QString& updateTable, KeyMode keyMode, QObject* parent)
    : Query(name, lines, parent), updateTable_(updateTable), keyMode_(keyMode)
{
}

bool EditableQuery::hasPendingChanges() const
{
    for (const Row& row : rows_)
        if (row.status != RowStatus::Unchanged)
            return true;
    return false;
}

// Only real columns of the update table are written: joined names, aliases
// and calculated fields stay in memory.
bool EditableQuery::isTableColumn(const QString& field) const
{
    if (isCalculated(field))
        return false;
    const schema::Table* table = schema::findTable(updateTable_);
    const schema::Column* column = table ? table->column(field) : nullptr;
    return table ? column != nullptr && !column->identity : field != QLatin1String("ID");
}

void EditableQuery::applyUpdates()
{
    if (isEditing())
        post();
    QStringList failures;
    for (Row& row : rows_) {
        if (row.status == RowStatus::Unchanged)
            continue;
        try {
            if (row.status == RowStatus::Inserted)
                insertRow(row);
            else
                updateRow(row);
            row.original = row.values;
            row.status = RowStatus::Unchanged;
        } catch (const DatabaseError& error) {
            failures << error.text();
        }
    }
    if (!failures.isEmpty())
        throw DatabaseError(failures.join(QLatin1Char('\n')));
}

void EditableQuery::insertRow(Row& row)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (int i = 0; i < fieldNames().size(); ++i) {
        const QString& field = fieldNames().at(i);
        if (row.values.at(i).isNull() || !isTableColumn(field))
            continue;
        columns << field;
        marks << QStringLiteral("?");
        values << row.values.at(i);
    }
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(updateTable_)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(updateTable_, columns.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    const qint64 id = database()->insert(sql, values);
    const int idColumn = fieldIndex(QStringLiteral("ID"));
    if (idColumn >= 0)
        row.values[idColumn] = id;
}

void EditableQuery::updateRow(Row& row)
{
    QStringList assignments;
    QStringList conditions{QStringLiteral("ID = ?")};
    QVariantList values;
    QVariantList keyValues{row.original.at(fieldIndex(QStringLiteral("ID")))};
    for (int i = 0; i < fieldNames().size(); ++i) {
        const QString& field = fieldNames().at(i);
        const QVariant& now = row.values.at(i);
        const QVariant& before = row.original.at(i);
        if ((now == before && now.isNull() == before.isNull()) || !isTableColumn(field))
            continue;
        assignments << field + QStringLiteral(" = ?");
        values << now;
        if (keyMode_ == KeyMode::IdAndChangedColumns) {
            if (before.isNull()) {
                conditions << field + QStringLiteral(" IS NULL");
            } else {
                conditions << field + QStringLiteral(" = ?");
                keyValues << before;
            }
        }
    }
    if (assignments.isEmpty())
        return;
    QSqlQuery query = database()->exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                           .arg(updateTable_, assignments.join(QStringLiteral(", ")),
                                                conditions.join(QStringLiteral(" AND "))),
                                       values + keyValues);
    if (query.numRowsAffected() == 0)
        throw DatabaseError(QStringLiteral("%1: the row with ID %2 was not found; another "
                                           "workstation may have changed it.")
                                .arg(updateTable_, keyValues.first().toString()));
}

} // namespace kiv
