#pragma once

#include "data/Dataset.h"

namespace kiv {

// An in-memory table: fields declared in code, rows filled by the program,
// posts committed at once.
class MemTable : public Dataset {
    Q_OBJECT
public:
    MemTable(const QString& name, const QStringList& fields, QObject* parent = nullptr);

    void open();
    void close();
    // Closed and opened again: all rows gone.
    void emptyTable()
    {
        close();
        open();
    }

private:
    QStringList declared_;
};

} // namespace kiv
