#pragma once

#include "data/EditableQuery.h"
#include "data/Query.h"

#include <QList>

namespace kiv {

// Makes the data module's queries for its groups: each is owned by the data
// module and joins the list of queries the connection is handed to.
class DatasetMaker {
public:
    DatasetMaker(QObject* owner, QList<Query*>& made)
        : owner_(owner)
        , made_(made) {}

    Query* browse(const QString& name, const QStringList& lines);
    EditableQuery* edited(const QString& name, const QStringList& lines, const QString& table,
                          EditableQuery::KeyMode keyMode = EditableQuery::KeyMode::Id);

private:
    QObject* owner_;
    QList<Query*>& made_;
};

namespace datasets {

// The line of a query's text its filter replaces; empty until then.
inline const QString filterLine;

// "SELECT *", "FROM table", the filter line, and the order (or ";").
QStringList selectAll(const QString& table, const QString& orderBy = {});

} // namespace datasets

} // namespace kiv
