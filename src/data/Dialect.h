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
    // Values on their way to the server, and back as the program reads them:
    // fixed-width text without its padding, dates as date-times.
    virtual QVariant toServer(const QVariant& value) const = 0;
    QVariant fromServer(const QVariant& value) const;
    // The same, but the text kept exactly as stored, padding included.
    QVariant fromServerAsStored(const QVariant& value) const
    {
        return value.typeId() == QMetaType::QString ? convertText(value) : value;
    }
    // The identity of the row just inserted by `insert` (an INSERT statement),
    // executed with its bound values; returns the new ID.
    virtual QString insertReturningId(const QString& insert) const = 0;
    virtual QString lastIdQuery() const = 0;

    // A LIKE pattern that finds `text` anywhere, its wildcards taken literally;
    // used with `likeEscape()` after the pattern.
    QString containsPattern(const QString& text) const;
    static QString likeEscape() { return QStringLiteral(" ESCAPE '!'"); }

protected:
    virtual QString escapeLike(const QString& text) const = 0;
    // A text the server handed over, its trailing blanks already removed.
    virtual QVariant convertText(const QVariant& text) const { return text; }
};

} // namespace kiv
