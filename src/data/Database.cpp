#include "data/Database.h"

#include "data/DatabaseError.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSysInfo>

namespace kiv {

Database::Database(const QString& connectionName, std::unique_ptr<Dialect> dialect)
    : name_(connectionName), dialect_(std::move(dialect))
{
}

Database::~Database()
{
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QString Database::odbcConnectionString(const Config& config)
{
    // Fixed parameters of the hospital connection: SQL Server authentication,
    // several active result sets, the application name the hospital's DBAs
    // know, and this workstation's name. The password is set apart from this
    // text (QSqlDatabase::setPassword) so it never appears in it.
    QString text = QStringLiteral("DRIVER={%1};Server=%2;Database=%3;APP=Zorvane;WSID=%4;"
                                  "Trusted_Connection=No;MARS_Connection=Yes;ClientCharset=UTF-8;")
                       .arg(config.odbcDriver(), config.server, config.db,
                            QSysInfo::machineHostName().left(30));
    if (!config.odbc.isEmpty())
        text += config.odbc;
    return text;
}

std::unique_ptr<Database> Database::open(const Config& config, const QString& connectionName)
{
    if (config.serverKind() == Config::ServerKind::Sqlite)
        return openSqlite(config.db, connectionName);

    auto database = std::make_unique<Database>(connectionName, Dialect::sqlServer());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
    db.setDatabaseName(odbcConnectionString(config));
    db.setUserName(config.loginUser());
    db.setPassword(config.loginPassword());
    if (!db.open())
        throw DatabaseError(db.lastError());
    return database;
}

std::unique_ptr<Database> Database::openSqlite(const QString& file, const QString& connectionName,
                                               SqliteDriver driver)
{
    auto database = std::make_unique<Database>(connectionName, Dialect::sqlite());
    if (driver == SqliteDriver::Odbc) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
        db.setDatabaseName(QStringLiteral("DRIVER={SQLite3};Database=%1;NoCreat=1;").arg(file));
        if (!db.open())
            throw DatabaseError(db.lastError());
        return database;
    }
    // Never create an empty hospital by mistyping the file name.
    if (!QFileInfo(file).isFile())
        throw DatabaseError(QStringLiteral("Unable to open the database file \"%1\".").arg(file));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(file);
    if (!db.open())
        throw DatabaseError(db.lastError());
    return database;
}

QSqlDatabase Database::sql() const { return QSqlDatabase::database(name_, false); }

QSqlQuery Database::exec(const QString& text, const QVariantList& values)
{
    ++statements_;
    QSqlQuery query(sql());
    query.setForwardOnly(true);
    if (!query.prepare(dialect_->translate(text)))
        throw DatabaseError(query.lastError());
    for (const QVariant& v : values)
        query.addBindValue(dialect_->toServer(v));
    if (!query.exec())
        throw DatabaseError(query.lastError());
    return query;
}

qint64 Database::insert(const QString& text, const QVariantList& values)
{
    QSqlQuery query = exec(dialect_->insertReturningId(text), values);
    if (dialect_->lastIdQuery().isEmpty()) {
        while (!query.isSelect() && query.nextResult()) {
        }
        // A trigger's refusal can arrive after the insert's row count.
        if (!query.isSelect() && query.lastError().isValid())
            throw DatabaseError(query.lastError());
        if (!query.next())
            throw DatabaseError(QStringLiteral("The new row's ID could not be read back."));
        return query.value(0).toLongLong();
    }
    return scalar(dialect_->lastIdQuery()).toLongLong();
}

QVariant Database::scalar(const QString& text, const QVariantList& values)
{
    QSqlQuery query = exec(text, values);
    return query.next() ? query.value(0) : QVariant();
}

void Database::transaction()
{
    if (!sql().transaction())
        throw DatabaseError(sql().lastError());
}

void Database::commit()
{
    if (!sql().commit())
        throw DatabaseError(sql().lastError());
}

void Database::rollback() { sql().rollback(); }

} // namespace kiv
