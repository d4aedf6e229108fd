#pragma once

#include "data/Dataset.h"

namespace kiv {

// An in-memory table: fields declared in code or taken from another dataset,
// rows filled by the program, posts committed at once.
class MemTable : public Dataset {
    Q_OBJECT
public:
    MemTable(const QString& name, const QStringList& fields, QObject* parent = nullptr);

    // The fields of `source`, calculated ones included, become this table's
    // fields (with their types where the schema has them). The table must be
    // closed.
    void takeFieldsOf(const Dataset& source);
    // Appends a copy of `source`'s row, every field as it reads there.
    void appendCopy(const Dataset& source, int row);

    void open();
    void close();
    // Closed and opened again: all rows gone.
    void emptyTable()
    {
        close();
        open();
    }
};

} // namespace kiv
