/*
 * Creates queries owned by the given object and adds each to the shared list before returning it.
 */
#include "data/DatasetMaker.h"

namespace kiv {

Query* DatasetMaker::browse(const QString& name, const QStringList& lines) {
    auto* query = new Query(name, lines, owner_);
    made_ << query;
    return query;
}

EditableQuery* DatasetMaker::edited(const QString& name, const QStringList& lines,
                                    const QString& table, EditableQuery::KeyMode keyMode) {
    auto* query = new EditableQuery(name, lines, table, keyMode, owner_);
    made_ << query;
    return query;
}

// selectAll("T") gives "SELECT *", "FROM T", the empty filter line and ";".
QStringList datasets::selectAll(const QString& table, const QString& orderBy) {
    return {QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table, filterLine,
            orderBy.isEmpty() ? QStringLiteral(";") : QStringLiteral("ORDER BY ") + orderBy};
}

} // namespace kiv
