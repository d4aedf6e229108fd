#pragma once

#include "data/Database.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace kiv::test {

// A throw-away hospital: an empty SQLite database with the full schema,
// opened through Qt's SQLite driver, or through ODBC when the environment
// says KIV_TEST_BACKEND=odbc. Tests insert only the rows they need.
class TestHospital {
public:
    TestHospital();

    Database& db() { return *db_; }
    QString file() const { return file_; }
    bool viaOdbc() const { return odbc_; }

    // Inserts one row and returns its ID (where the table has one).
    qint64 insert(const QString& table, const QVariantMap& values);
    QVariant scalar(const QString& sql, const QVariantList& values = {});
    // The company row every hospital has.
    void addCompany(const QString& name = QStringLiteral("ST. TEST GENERAL HOSPITAL"));

private:
    QTemporaryDir dir_;
    QString file_;
    bool odbc_;
    std::unique_ptr<Database> db_;
};

} // namespace kiv::test
