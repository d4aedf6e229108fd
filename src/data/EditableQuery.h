#pragma once

#include "data/Query.h"

namespace kiv {

// A query whose rows are edited in memory and written back to its update
// table by `applyUpdates`. Rows are found by `ID`, or with `matchChanged` by
// `ID` and the old values of the changed columns.
class EditableQuery : public Query {
    Q_OBJECT
public:
    enum class KeyMode { Id, IdAndChangedColumns };

    EditableQuery(const QString& name, const QStringList& lines, const QString& updateTable,
                  KeyMode keyMode = KeyMode::Id, QObject* parent = nullptr);

    const QString& updateTable() const { return updateTable_; }
    bool hasPendingChanges() const;

    // Writes every pending row. A row that fails stays pending, the others are
    // written; afterwards the failures are thrown together as one DatabaseError.
    void applyUpdates();

protected:
    bool keepsPendingChanges() const override { return true; }

private:
    bool isTableColumn(const QString& field) const;
    void insertRow(Row& row);
    void updateRow(Row& row);

    QString updateTable_;
    KeyMode keyMode_;
};

} // namespace kiv
