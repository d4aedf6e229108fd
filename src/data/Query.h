#pragma once

#include "data/Dataset.h"

#include <QHash>
#include <optional>

class QSqlQuery;

namespace kiv {

class Database;
class Dialect;

// A WHERE clause with its values bound as parameters ("?" placeholders);
// values never become part of the text. Built by the functions of
// data/Filters.h.
struct Filter {
    QString clause;
    QVariantList values;
};

// A query with a stored text of lines, one of which is the filter line: the
// program closes the query, puts a WHERE clause there and opens it again.
// The clause stays until it is replaced.
class Query : public Dataset {
    Q_OBJECT
public:
    Query(const QString& name, const QStringList& lines, QObject* parent = nullptr);

    void setDatabase(Database* database)
    {
        database_ = database;
        declaredWidths_.clear();
    }
    Database* database() const { return database_; }

    // Replaces the filter line. The query must be closed.
    void setFilter(const Filter& filter);
    const Filter& filter() const { return filter_; }
    QStringList lines() const;
    QString sqlText() const { return lines().join(QLatin1Char('\n')); }

    // The type of a field the schema cannot name (an expression under an alias).
    void setFieldType(const QString& field, schema::Type type) { hints_.insert(field.toUpper(), type); }
    // Text fields whose width is the hospital's to choose: each takes the
    // width the database declares for its column in the query's first table,
    // read at the first opening on a connection, so that a widened column
    // needs no new build.
    void takeWidthsFromDatabase(const QStringList& fields) { widthsFromDatabase_ = fields; }
    // Runs after every opening, before the rows are shown; a DatabaseError
    // thrown there leaves the query closed.
    void setAfterOpen(std::function<void()> afterOpen) { afterOpen_ = std::move(afterOpen); }

    // Runs the text; a failure throws DatabaseError and leaves the query closed.
    void open();
    void close();
    void reopen()
    {
        close();
        open();
    }
    // Closes, takes the filter and opens again.
    void reopen(const Filter& filter)
    {
        close();
        setFilter(filter);
        open();
    }

    // Rows read a page at a time, in descending ID (the text's order): each
    // page its own short statement of at most `rows` rows with the filter
    // `below` gives for the IDs below the last one read, so no statement
    // stays open between pages to hold the database's locks.
    struct Paging {
        int rows;
        // The ID the first page starts below.
        qint64 start;
        std::function<Filter(const Dialect& dialect, qint64 below)> below;
    };
    // Reopens with the first page; the others come with fetchMore.
    void openPaged(Paging paging);
    bool canFetchMore() const override;
    // Reads the next page. A failure ends the paging with fetchFailed.
    void fetchMore() override;
    // Reads pages until the row with this ID, if listed, has been read, and
    // makes it current; false when it is not listed.
    bool locateId(qint64 id);

protected:
    virtual void afterClose() {}

private:
    static int findFilterLine(const QStringList& lines);
    static QStringList sourceTables(const QStringList& lines);
    QStringList uniqueNames(const QStringList& fetched) const;
    std::vector<FieldSpec> specsOf(const QStringList& fetched) const;
    void openWith(const QString& statement);
    void readDeclaredWidths();
    void fill(QSqlQuery& query);
    void readRows(QSqlQuery& query, std::vector<Row>& into) const;
    QString pageText(const QString& clause) const;
    void notePage(int read);

    QStringList lines_;
    int filterLine_;
    QStringList tables_;
    QHash<QString, schema::Type> hints_;
    QStringList widthsFromDatabase_;
    QHash<QString, int> declaredWidths_;
    Filter filter_;
    Database* database_ = nullptr;
    std::function<void()> afterOpen_;
    // Which text columns come padded and are read without it.
    std::vector<bool> padded_;
    struct PageState {
        Paging paging;
        qint64 below;
        bool more;
    };
    std::optional<PageState> pages_;
};

} // namespace kiv
