#include "data/Query.h"

#include "data/ColumnValues.h"
#include "data/Database.h"
#include "data/DatabaseError.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <stdexcept>

namespace kiv {

Query::Query(const QString& name, const QStringList& lines, QObject* parent)
    : Dataset(name, parent), lines_(lines), filterLine_(findFilterLine(lines)),
      tables_(sourceTables(lines))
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

// The tables after FROM and JOIN, in order: a field's type is that of the
// first of them with a column of its name.
QStringList Query::sourceTables(const QStringList& lines)
{
    static const QRegularExpression table(QStringLiteral("\\b(?:FROM|JOIN)\\s+(\\w+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList tables;
    for (const QString& line : lines)
        for (const QRegularExpressionMatch& m : table.globalMatch(line))
            tables << m.captured(1);
    return tables;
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

// A join may bring the same column name twice (ID of both tables); the later
// ones are named NAME_1, NAME_2, so none hides another.
QStringList Query::uniqueNames(const QStringList& fetched) const
{
    QStringList names;
    QHash<QString, int> seen;
    for (const QString& name : fetched) {
        const int before = seen.value(name, 0);
        seen.insert(name, before + 1);
        names << (before == 0 ? name : name + QStringLiteral("_%1").arg(before));
    }
    return names;
}

std::vector<FieldSpec> Query::specsOf(const QStringList& fetched) const
{
    std::vector<FieldSpec> specs;
    QHash<QString, int> seen;
    for (const QString& name : fetched) {
        // The k-th field of a name comes from the k-th table that has it.
        int skip = seen.value(name, 0);
        seen.insert(name, skip + 1);
        FieldSpec spec;
        if (hints_.contains(name))
            spec.type = hints_.value(name);
        for (const QString& tableName : tables_) {
            if (spec.type)
                break;
            const schema::Table* table = schema::findTable(tableName);
            const schema::Column* column = table ? table->column(name) : nullptr;
            if (column && skip-- == 0)
                spec = {column->type, column->width};
        }
        specs.push_back(spec);
    }
    return specs;
}

void Query::open()
{
    if (isOpen())
        return;
    if (!database_)
        throw DatabaseError::notConnected();
    QSqlQuery query = database_->exec(sqlText(), filter_.values);
    fill(query);
    if (afterOpen_) {
        state_ = State::Browse;
        try {
            afterOpen_();
        } catch (...) {
            clearRows();
            state_ = State::Inactive;
            throw;
        }
    }
    endFill();
}


void Query::fill(QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    const int width = record.count();
    QStringList fetched;
    for (int i = 0; i < width; ++i)
        fetched << record.fieldName(i).toUpper();
    std::vector<FieldSpec> specs = specsOf(fetched);
    std::vector<bool> padded(static_cast<size_t>(width));
    for (int i = 0; i < width; ++i)
        padded[size_t(i)] = specs[size_t(i)].type == schema::Type::Char;
    setFields(uniqueNames(fetched), std::move(specs));

    beginFill();
    std::vector<QVariant> values(static_cast<size_t>(width));
    while (query.next()) {
        for (int i = 0; i < width; ++i) {
            values[size_t(i)] = query.value(i);
            if (padded[size_t(i)])
                values[size_t(i)] = withoutPadding(std::move(values[size_t(i)]));
        }
        addRow(RowValues(values.data(), width));
    }
    if (query.lastError().isValid()) {
        clearRows();
        throw DatabaseError(query.lastError());
    }
}

void Query::close()
{
    if (!isOpen())
        return;
    afterClose();
    closeRows();
}

} // namespace kiv
