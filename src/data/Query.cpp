#include "data/Query.h"

#include "data/Database.h"
#include "data/DatabaseError.h"

#include <QSqlRecord>
#include <stdexcept>

namespace kiv {

Query::Query(const QString& name, const QStringList& lines, QObject* parent)
    : Dataset(name, parent), lines_(lines), filterLine_(findFilterLine(lines))
{
}

// The filter line is the empty line of the text; where three stand together
// it is the middle one.
int Query::findFilterLine(const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty())
            continue;
        const bool threeInARow = i + 2 < lines.size() && lines.at(i + 1).trimmed().isEmpty() &&
                                 lines.at(i + 2).trimmed().isEmpty();
        return threeInARow ? i + 1 : i;
    }
    return -1;
}

void Query::setFilter(const Filter& filter)
{
    if (isOpen())
        throw std::logic_error(name().toStdString() + ": the filter changes only while closed");
    if (filterLine_ < 0 && !filter.clause.isEmpty())
        throw std::logic_error(name().toStdString() + " has no filter line");
    filter_ = filter;
}

QStringList Query::lines() const
{
    QStringList out = lines_;
    if (filterLine_ >= 0)
        out[filterLine_] = filter_.clause;
    return out;
}

bool Query::isSameText(const QVariant& a, const QVariant& b)
{
    if (a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString)
        return false;
    const QString& s = *static_cast<const QString*>(a.constData());
    // Empty and null texts compare equal but are not the same value.
    return !s.isEmpty() && s == *static_cast<const QString*>(b.constData());
}

void Query::open()
{
    if (isOpen())
        return;
    if (!database_)
        throw DatabaseError::notConnected();
    QSqlQuery query = database_->exec(sqlText(), filter_.values);
    const QSqlRecord record = query.record();
    const int columns = record.count();
    QStringList names;
    for (int i = 0; i < columns; ++i)
        names << record.fieldName(i).toUpper();
    setFields(names);

    setReader(&database_->dialect());
    const qsizetype width = fieldNames().size();
    beginFill();
    while (query.next()) {
        // Calculated fields stay null here until the row is calculated.
        QList<QVariant> values(width);
        QVariant* out = values.data();
        const QVariant* above = rows_.empty() ? nullptr : rows_.back().values.constData();
        for (int i = 0; i < columns; ++i) {
            QVariant value = query.value(i);
            // Most of a summary's columns are empty; an untyped null costs
            // nothing to keep or to free.
            if (value.isNull())
                continue;
            // Flags, codes and places repeat down a column: keep one shared
            // text instead of a copy per row.
            out[i] = above && isSameText(value, above[i]) ? above[i] : std::move(value);
        }
        addRow(std::move(values));
    }
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError());
    endFill();
}

void Query::close()
{
    if (!isOpen())
        return;
    clearRows();
    state_ = State::Inactive;
    afterClose();
    emit reset();
    emit currentChanged(-1);
}

} // namespace kiv
