/*
 * Sets up a throw-away hospital database. createSchema() builds every table in a new SQLite file
 * over a short-lived Qt connection. The constructor then opens the file through the chosen driver,
 * and insert() and scalar() run parameterised statements on that one connection.
 */
#include "support/TestHospital.h"

#include "data/Schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace kiv::test {

namespace {

void createSchema(const QString& file)
{
    // A UUID name keeps several hospitals' schema connections apart in Qt's connection registry.
    const QString name = QStringLiteral("schema-") + QUuid::createUuid().toString();
    {
        // The inner scope ends db before removeDatabase is called, since Qt expects no
        // QSqlDatabase handle to remain when a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            throw std::runtime_error("cannot create test database");
        db.transaction();
        for (const QString& statement : schema::sqliteStatements()) {
            QSqlQuery q(db);
            if (!q.exec(statement))
                throw std::runtime_error(q.lastError().text().toStdString());
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

TestHospital::TestHospital()
    : file_(dir_.filePath(QStringLiteral("hospital.db")))
    , odbc_(qEnvironmentVariable("KIV_TEST_BACKEND") == QLatin1String("odbc"))
{
    createSchema(file_);
    // ODBC is chosen only when the variable is exactly "odbc"; an unset or any other value gives
    // the native driver.
    db_ = Database::openSqlite(file_, QStringLiteral("test-") + QUuid::createUuid().toString(),
                               odbc_ ? Database::SqliteDriver::Odbc
                                     : Database::SqliteDriver::Native);
}

qint64 TestHospital::insert(const QString& table, const QVariantMap& values)
{
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    // There is one "?" per value, and keys() and values() come in the same sorted key order, so
    // {NAME, ID} gives "INSERT INTO T (ID, NAME) VALUES (?, ?)" with the values matched to them.
    // Table and column names go in unquoted.
    return db_->insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, values.keys().join(QStringLiteral(", ")),
                                marks.join(QStringLiteral(", "))),
                       values.values());
}

QVariant TestHospital::scalar(const QString& sql, const QVariantList& values)
{
    return db_->scalar(sql, values);
}

void TestHospital::addCompany(const QString& name)
{
    insert(QStringLiteral("SYS_COMPANYLIST"),
           {{QStringLiteral("NAME"), name},
            {QStringLiteral("PHICACCREDITATIONNO"), QStringLiteral("H91234567")}});
}

} // namespace kiv::test
