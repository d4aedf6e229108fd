/*
 * Implements the weighted draw and the row writer. TableWriter prepares one INSERT when it is
 * built and binds every parameter to null. write then rebinds only the parameters whose values
 * differ from the previous row before it executes. A failed prepare or exec throws DatabaseError.
 */
#include "demo/DemoSupport.h"

#include "data/DatabaseError.h"

#include <algorithm>
#include <stdexcept>

namespace kiv::demo {

int Random::weighted(const std::vector<int>& weights)
{
    int total = 0;
    for (int w : weights)
        total += w;
    // Draws from 1 to total and subtracts each weight in turn: weights {2, 3} give index 0 for
    // draws 1–2 and index 1 for draws 3–5.
    int draw = between(1, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw <= 0)
            return int(i);
    }
    return int(weights.size()) - 1;
}

TableWriter::TableWriter(Database& db, const QString& table, const QStringList& columns)
    : db_(db)
    , query_(db.sql())
    , bound_(size_t(columns.size()))
    , boundInRow_(size_t(columns.size()))
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        index_.emplace(columns[i].toStdString(), int(i));
    const QStringList marks(columns.size(), QStringLiteral("?"));
    if (!query_.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        throw DatabaseError(query_.lastError());
    for (size_t i = 0; i < bound_.size(); ++i)
        query_.bindValue(int(i), QVariant());
}

void TableWriter::write(std::span<const Value> row)
{
    ++row_;
    const auto bind = [&](size_t i, const QVariant& value) {
        // Checks the type as well as the value, because QVariant equality can hold across types,
        // such as an int 1 and a qint64 1.
        if (value.typeId() != bound_[i].typeId() || value != bound_[i]) {
            bound_[i] = value;
            query_.bindValue(int(i), db_.dialect().toServer(value));
        }
    };
    for (const auto& [column, value] : row) {
        const size_t i = position(column);
        bind(i, value);
        // Stamps the column with this row's number, so the loop below can find the columns the row
        // left out.
        boundInRow_[i] = row_;
    }
    // Columns the row left out are reset to null; otherwise the previous row's value would be
    // inserted again.
    for (size_t i = 0; i < bound_.size(); ++i)
        if (boundInRow_[i] != row_)
            bind(i, QVariant());
    if (!query_.exec())
        throw DatabaseError(query_.lastError());
}

// An unknown column name throws logic_error instead of being ignored.
size_t TableWriter::position(std::string_view column) const
{
    const auto found = index_.find(column);
    if (found == index_.end())
        throw std::logic_error("demo row names an unprepared column " + std::string(column));
    return size_t(found->second);
}

} // namespace kiv::demo
