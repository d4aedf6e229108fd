/*
 * Gives Dataset an in-memory table. Its fields come from the constructor or from another dataset,
 * opening runs an empty fill, and closing drops the rows.
 */
#include "data/MemTable.h"

#include <stdexcept>

namespace kiv {

MemTable::MemTable(const QString& name, const QStringList& fields, QObject* parent)
    : Dataset(name, parent)
{
    setFields(fields, {});
}

void MemTable::takeFieldsOf(const Dataset& source)
{
    if (isOpen())
        throw std::logic_error(name().toStdString() + ": fields change only while closed");
    std::vector<std::optional<schema::Type>> types;
    for (int i = 0; i < source.dataFieldCount(); ++i)
        types.push_back(source.fieldType(i));
    // Only the first dataFieldCount names are taken, so the names line up with the types gathered
    // above.
    setFields(source.fieldNames().mid(0, source.dataFieldCount()), std::move(types));
}

void MemTable::open()
{
    if (isOpen())
        return;
    // An empty begin/end fill marks the table open with no rows.
    beginFill();
    endFill();
}

void MemTable::close()
{
    if (isOpen())
        closeRows();
}

} // namespace kiv
