#pragma once

#include "data/Database.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <map>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Tools of the demo hospital's generator.
namespace kiv::demo {

// Choices from a fixed-seed engine through our own small distributions: the
// standard library's distributions differ between implementations, and the
// same seed must give the same hospital everywhere.
class Random {
public:
    explicit Random(quint32 seed)
        : engine_(seed)
    {
    }

    int between(int low, int high) { return low + int(engine_() % quint32(high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename List> auto& pick(List& list)
    {
        return list[size_t(between(0, int(list.size()) - 1))];
    }

    // An index into `weights`, each drawn in proportion to its weight.
    int weighted(const std::vector<int>& weights);

private:
    std::mt19937 engine_;
};

using Value = std::pair<std::string_view, QVariant>;

// One prepared INSERT per table, executed for every row: the fast way to fill
// a large hospital. Columns a row does not name are written as null.
class TableWriter {
public:
    TableWriter(Database& db, const QString& table, const QStringList& columns);

    void write(std::initializer_list<Value> row) { write(std::span(row.begin(), row.size())); }
    void write(std::span<const Value> row);

private:
    size_t position(std::string_view column) const;

    Database& db_;
    QSqlQuery query_;
    std::map<std::string, int, std::less<>> index_;
    // The values bound to the statement so far, which it keeps from row to
    // row: only the ones that change are bound again, since binding a value
    // through Qt costs more than SQLite's insert of it.
    std::vector<QVariant> bound_;
    std::vector<quint64> boundInRow_;
    quint64 row_ = 0;
};

// "ID NAME" gives the column list {"ID", "NAME"}.
inline QStringList columns(const char* spaceSeparated)
{
    return QString::fromLatin1(spaceSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The demo reckons its times on the wall clock, without a time zone: the same
// `now` gives the same hospital in every zone, and the arithmetic is spared
// the zone lookups that make local time slow.
inline QDateTime wallClock(const QDate& day, const QTime& time = QTime(0, 0))
{
    return QDateTime(day, time, Qt::UTC);
}
inline QDateTime wallClock(const QDateTime& local)
{
    return wallClock(local.date(), local.time());
}

inline QVariant yesNo(bool yes)
{
    return yes ? QStringLiteral("Y") : QStringLiteral("N");
}

inline QDateTime atMost(const QDateTime& moment, const QDateTime& limit)
{
    return std::min(moment, limit);
}

} // namespace kiv::demo
