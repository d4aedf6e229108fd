#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class QSqlQuery;

namespace kiv {

// What differs between SQL Server and SQLite, kept in one place.
class Dialect {
public:
    virtual ~Dialect() = default;

    static std::unique_ptr<Dialect> sqlServer();
    static std::unique_ptr<Dialect> sqlite();

    virtual bool isSqlite() const = 0;
    // Rewrites the stored texts' SQL Server spellings where the server needs another.
    virtual QString translate(const QString& sql) const = 0;
    // Values on their way to the server. How they read back is the column
    // type's business (data/ColumnValues.h), the same for every server.
    virtual QVariant toServer(const QVariant& value) const = 0;
    // The identity of the row just inserted by `insert` (an INSERT statement),
    // executed with its bound values; returns the new ID.
    virtual QString insertReturningId(const QString& insert) const = 0;
    virtual QString lastIdQuery() const = 0;
    // The table hint after a table's name that makes a read hold its rows
    // against other writers until the transaction ends; empty where the
    // transaction holds the lock from its start (see beginWriting).
    virtual QString lockedRead() const = 0;
    // The statement that opens a transaction holding the database's write
    // lock from its first moment; empty where the driver's own transaction
    // with lockedRead serves.
    virtual QString beginWriting() const = 0;
    // `select` cut to its first `rows` rows in its own order.
    virtual QString firstRows(const QString& select, int rows) const = 0;
    // `column` in a condition the server must not answer from an index: a
    // page read in key order then walks the key, where the column's index
    // would have it sort the whole range for every page.
    virtual QString unindexed(const QString& column) const = 0;
    // One value: the declared width in characters of a text column, its
    // table and column name bound in that order; no row, or null, when the
    // column has no width.
    virtual QString declaredWidthQuery() const = 0;

    // A LIKE pattern that finds `text` anywhere, its wildcards taken literally;
    // used with `likeEscape()` after the pattern.
    QString containsPattern(const QString& text) const;
    static QString likeEscape() { return QStringLiteral(" ESCAPE '!'"); }

protected:
    virtual QString escapeLike(const QString& text) const = 0;
};

} // namespace kiv
