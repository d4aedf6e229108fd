/*
 * Runs a stored SQL text whose filter line is swapped for a bound WHERE clause, and turns the
 * result into Dataset rows typed from the schema. Opening runs openWith: declared widths, exec,
 * fill (names, specs, readRows), afterOpen_, then endFill. A paged opening keeps a PageState, and
 * each page puts the clause `below` gives for the last ID read into the filter line, cut by the
 * dialect's firstRows. fetchMore appends pages until a short one arrives. The filter changes only
 * while the query is closed, and every close or plain open drops the paging.
 */
#include "data/Query.h"

#include "data/Database.h"
#include "data/DatabaseError.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <algorithm>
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
        // Only the first blank line counts. Three blanks at 4, 5 and 6 give 5, two blanks at 4 and
        // 5 give 4, and no blank gives -1.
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
    // A query without a filter line still accepts an empty clause, so clearing its filter never
    // throws.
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
        // A type set with setFieldType wins, and the loop then stops at once.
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
        // A width read from the database replaces the schema's width but not its type; 0 keeps the
        // schema's.
        if (const int declared = declaredWidths_.value(name))
            spec.width = declared;
        specs.push_back(spec);
    }
    return specs;
}

void Query::open()
{
    if (isOpen())
        return;
    // A plain open drops any paging, so the whole text runs and canFetchMore is false.
    pages_.reset();
    openWith(sqlText());
}

void Query::openWith(const QString& statement)
{
    if (!database_)
        throw DatabaseError::notConnected();
    readDeclaredWidths();
    QSqlQuery query = database_->exec(statement, filter_.values);
    fill(query);
    if (afterOpen_) {
        // The state is Browse while afterOpen_ runs, so the callback sees an open dataset.
        // Anything it throws clears the rows and marks the query Inactive before it propagates.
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

void Query::readDeclaredWidths()
{
    // Widths are read once per connection: setDatabase empties the map, and the zeros stored below
    // keep it non-empty afterwards.
    if (widthsFromDatabase_.isEmpty() || !declaredWidths_.isEmpty())
        return;
    for (const QString& field : std::as_const(widthsFromDatabase_)) {
        // None, the -1 of an unbounded text, or a catalogue the login may not
        // read leaves the description's width, the narrowest the hospital has.
        int width = 0;
        try {
            width = database_->scalar(database_->dialect().declaredWidthQuery(),
                                      {tables_.value(0), field})
                        .toInt();
        } catch (const DatabaseError&) {
        }
        // std::max turns -1 into 0, which specsOf takes as no declared width.
        declaredWidths_.insert(field, std::max(width, 0));
    }
}

void Query::fill(QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    const int width = record.count();
    QStringList fetched;
    // Names are upper-cased to match hints_, which setFieldType stores upper-cased.
    for (int i = 0; i < width; ++i)
        fetched << record.fieldName(i).toUpper();
    std::vector<FieldSpec> specs = specsOf(fetched);
    padded_.assign(size_t(width), false);
    for (int i = 0; i < width; ++i)
        padded_[size_t(i)] = specs[size_t(i)].type == schema::Type::Char;
    setFields(uniqueNames(fetched), std::move(specs));

    beginFill();
    try {
        readRows(query, rows_);
    } catch (...) {
        clearRows();
        throw;
    }
}

void Query::readRows(QSqlQuery& query, std::vector<Row>& into) const
{
    // The width comes from padded_, which fill set, so later pages are read with the first page's
    // columns.
    const int width = int(padded_.size());
    std::vector<QVariant> values(static_cast<size_t>(width));
    RowArena arena;
    while (query.next()) {
        for (int i = 0; i < width; ++i)
            values[size_t(i)] = query.value(i);
        into.emplace_back(RowValues(values.data(), width, padded_, &arena));
    }
    // A driver error ends next() like the end of the rows, so it is checked only after the loop.
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError());
}

void Query::openPaged(Paging paging)
{
    // Closing comes first because setFilter throws while the query is open.
    close();
    if (!database_)
        throw DatabaseError::notConnected();
    setFilter(paging.below(database_->dialect(), paging.start));
    const qint64 start = paging.start;
    // more starts true; notePage settles it from the first page's row count.
    pages_ = PageState{std::move(paging), start, true};
    try {
        openWith(pageText(filter_.clause));
    } catch (...) {
        pages_.reset();
        throw;
    }
    notePage(rowCount());
}

QString Query::pageText(const QString& clause) const
{
    QStringList text = lines();
    if (filterLine_ >= 0)
        text[filterLine_] = clause;
    return database_->dialect().firstRows(text.join(QLatin1Char('\n')), pages_->paging.rows);
}

// A short page is the last one.
void Query::notePage(int read)
{
    // With 500 rows a page, a full page of 500 means more may follow, and 120 means this was the
    // last page.
    pages_->more = read == pages_->paging.rows;
    // Rows come in descending ID, so the last row holds the lowest ID, and the next page starts
    // below it.
    if (rowCount() > 0)
        pages_->below = value(rowCount() - 1, QStringLiteral("ID")).toLongLong();
}

bool Query::canFetchMore() const { return isOpen() && pages_ && pages_->more; }

void Query::fetchMore()
{
    if (!canFetchMore())
        return;
    // Rows are read into a local vector, so a failing page appends nothing and the rows already
    // shown stay.
    std::vector<Row> rows;
    try {
        if (!database_)
            throw DatabaseError::notConnected();
        const Filter page = pages_->paging.below(database_->dialect(), pages_->below);
        QSqlQuery query = database_->exec(pageText(page.clause), page.values);
        readRows(query, rows);
    } catch (const DatabaseError& error) {
        pages_->more = false;
        emit fetchFailed(error.text());
        return;
    }
    const int read = int(rows.size());
    appendRows(std::move(rows));
    notePage(read);
}

bool Query::locateId(qint64 id)
{
    // With below at 8000 and id 7500, pages are read until below falls to 7500 or less or the
    // pages run out; locate then searches the rows read.
    while (canFetchMore() && pages_->below > id)
        fetchMore();
    return locate(QStringLiteral("ID"), id);
}

void Query::close()
{
    if (!isOpen())
        return;
    // afterClose runs while the rows are still there, before the paging and the rows are dropped.
    afterClose();
    pages_.reset();
    closeRows();
}

} // namespace kiv
