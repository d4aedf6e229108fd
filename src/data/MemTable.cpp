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
    std::vector<FieldSpec> specs;
    for (int i = 0; i < source.fieldNames().size(); ++i)
        specs.push_back(source.fieldSpec(i));
    setFields(source.fieldNames(), std::move(specs));
}

void MemTable::appendCopy(const Dataset& source, int row)
{
    append();
    for (const QString& field : fieldNames())
        if (source.hasField(field))
            setValue(field, source.value(row, field));
    post();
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
    if (isOpen())
        closeRows();
}

} // namespace kiv
