#pragma once

#include "data/Dataset.h"

namespace kiv {

// An in-memory table: fields declared in code or taken from another dataset,
// rows filled by the program, posts committed at once.
class MemTable : public Dataset {
    Q_OBJECT
public:
    MemTable(const QString& name, const QStringList& fields, QObject* parent = nullptr);

    // The data fields of `source`, with their types, become this table's
    // fields. The table must be closed.
    void takeFieldsOf(const Dataset& source);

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
