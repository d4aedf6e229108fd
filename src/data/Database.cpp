#include "data/Database.h"

#include "data/DatabaseError.h"
#include "data/SqliteLike.h"
#include "data/WholeCharacters.h"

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

namespace {

// An attribute value in braces with every closing brace doubled, as the ODBC
// rules have it: nothing inside can end the value or add an attribute.
QString braced(const QString& value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

} // namespace

QString Database::odbcConnectionString(const Config& config)
{
    // Fixed parameters of the hospital connection: SQL Server authentication,
    // several active result sets, the application name the hospital's DBAs
    // know, and this workstation's name. The login goes into this text braced:
    // Qt would append it unquoted.
    QString text = QStringLiteral("DRIVER=%1;Server=%2;Database=%3;UID=%4;PWD=%5;APP=Zorvane;WSID=%6;"
                                  "Trusted_Connection=No;MARS_Connection=Yes;ClientCharset=UTF-8;")
                       .arg(braced(config.odbcDriver()), braced(config.server), braced(config.db),
                            braced(config.loginUser()), braced(config.loginPassword()),
                            braced(text::leftWhole(QSysInfo::machineHostName(), 30)));
    // Further options, written in ODBC's own syntax by whoever keeps config.txt.
    text += config.odbc;
    // Qt's ODBC driver takes any text containing ".dsn" for a file DSN and puts
    // "FILEDSN=" before it; an empty first attribute leaves that prefix empty,
    // and the driver manager then ignores it.
    if (text.contains(QLatin1String(".dsn"), Qt::CaseInsensitive))
        text.prepend(QLatin1Char(';'));
    return text;
}

std::unique_ptr<Database> Database::open(const Config& config, const QString& connectionName)
{
    if (config.serverKind() == Config::ServerKind::Sqlite)
        return openSqlite(config.db, connectionName);

    auto database = std::make_unique<Database>(connectionName, Dialect::sqlServer());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName);
    db.setDatabaseName(odbcConnectionString(config));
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
    useUnicodeLike(db);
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
void Database::writingTransaction()
{
    // Qt's SQLite driver opens a deferred transaction and keeps no state of
    // its own, so the statement may open it; through ODBC the driver's
    // transaction is the only one it allows.
    const QString begin = dialect_->beginWriting();
    if (begin.isEmpty() || sql().driverName() != QLatin1String("QSQLITE")) {
        transaction();
        return;
    }
    exec(begin);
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
