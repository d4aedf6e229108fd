#include "data/MemTable.h"

namespace kiv {

MemTable::MemTable(const QString& name, const QStringList& fields, QObject* parent)
    : Dataset(name, parent), declared_(fields)
{
    setFields(declared_);
}

void MemTable::open()
{
    if (isOpen())
        return;
    beginFill();
    endFill();
}

void MemTable::close()
{
    if (!isOpen())
        return;
    clearRows();
    state_ = State::Inactive;
    emit reset();
    emit currentChanged(-1);
}

} // namespace kiv
