#pragma once

#include "data/Config.h"
#include "data/Dialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <memory>

namespace kiv {

// One open connection to the hospital database with its dialect. Every
// statement goes through `exec` with bound values; failures throw
// DatabaseError with the client's text.
class Database {
public:
    Database(const QString& connectionName, std::unique_ptr<Dialect> dialect);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens the connection that `config` describes: SQL Server through ODBC
    // (FreeTDS) with the program's fixed parameters, or a SQLite file.
    static std::unique_ptr<Database> open(const Config& config, const QString& connectionName);
    // A SQLite hospital file, through Qt's own driver or through ODBC.
    enum class SqliteDriver { Native, Odbc };
    static std::unique_ptr<Database> openSqlite(const QString& file, const QString& connectionName,
                                                SqliteDriver driver = SqliteDriver::Native);

    QSqlDatabase sql() const;
    const Dialect& dialect() const { return *dialect_; }

    QSqlQuery exec(const QString& sql, const QVariantList& values = {});
    // Runs an INSERT and returns the new row's ID.
    qint64 insert(const QString& sql, const QVariantList& values);
    // How many statements this connection has run, for tests that watch for
    // round trips.
    quint64 statementCount() const { return statements_; }
    // The first column of the first row, as the driver hands it over.
    QVariant scalar(const QString& sql, const QVariantList& values = {});

    void transaction();
    // A transaction that holds the write lock from its start where the
    // server needs that (see Dialect::beginWriting).
    void writingTransaction();
    void commit();
    void rollback();

    // What the ODBC driver receives for a SQL Server `config`, login included,
    // every value quoted so that no character in it can add an option.
    static QString odbcConnectionString(const Config& config);

private:
    QString name_;
    std::unique_ptr<Dialect> dialect_;
    quint64 statements_ = 0;
};

// Commits at `commit()`, rolls back when left without it: writes that belong
// together reach the database together or not at all.
class Transaction {
public:
    enum class Lock { AtFirstWrite, FromStart };
    explicit Transaction(Database& db, Lock lock = Lock::AtFirstWrite) : db_(db)
    {
        if (lock == Lock::FromStart)
            db_.writingTransaction();
        else
            db_.transaction();
    }
    ~Transaction()
    {
        if (!done_)
            db_.rollback();
    }
    void commit()
    {
        db_.commit();
        done_ = true;
    }

private:
    Database& db_;
    bool done_ = false;
};

} // namespace kiv
