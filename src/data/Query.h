#pragma once

#include "data/Dataset.h"

namespace kiv {

class Database;

// A WHERE clause with its values bound as parameters ("?" placeholders);
// values never become part of the text.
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

    void setDatabase(Database* database) { database_ = database; }
    Database* database() const { return database_; }

    // Replaces the filter line. The query must be closed.
    void setFilter(const Filter& filter);
    void setFilter(const QString& clause, const QVariantList& values = {})
    {
        setFilter(Filter{clause, values});
    }
    const Filter& filter() const { return filter_; }
    QStringList lines() const;
    QString sqlText() const { return lines().join(QLatin1Char('\n')); }

    // Runs the text; a failure throws DatabaseError and leaves the query closed.
    void open();
    void close();
    void reopen()
    {
        close();
        open();
    }

protected:
    virtual void afterClose() {}

private:
    static int findFilterLine(const QStringList& lines);
    static bool isSameText(const QVariant& a, const QVariant& b);

    QStringList lines_;
    int filterLine_;
    Filter filter_;
    Database* database_ = nullptr;
};

} // namespace kiv
