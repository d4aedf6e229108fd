// How a query holds what it reads: padded texts trimmed, empty and null kept
// apart even where rows repeat a text, stored date-times as date-times.
#include "data/DataModule.h"
#include "support/TestHospital.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::TestHospital;

namespace {

TEST(QueryReading, KeepsTextsNullsAndDateTimesApart) {
    TestHospital hospital;
    Tdm_1 dm;
    dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString(),
                                        hospital.viaOdbc() ? Database::SqliteDriver::Odbc
                                                           : Database::SqliteDriver::Native));
    // Literal texts, so the stored form is exactly what a hospital file holds.
    hospital.db().exec(QStringLiteral("INSERT INTO HIS_HOSPITALRECORD (ID, LASTNAME, FIRSTNAME, "
                                      "MIDDLENAME, DATETIMEADMITTED) VALUES "
                                      "(1, 'SMITH   ', '', NULL, '2024-03-10 08:05:09.120'), "
                                      "(2, 'SMITH', NULL, '', '2024-02-30 08:00:00.000'), "
                                      "(3, 'SMITH', '', '', '2024-03-10 23:59:30')"));

    Query& list = *dm.brw_IpdList;
    list.setFilter({QStringLiteral("WHERE D.ID > ?"), {0}});
    list.open();
    ASSERT_EQ(list.rowCount(), 3);
    auto at = [&list](int id, const char* field) {
        return list.value(3 - id, QLatin1String(field));
    };

    for (int id : {1, 2, 3})
        EXPECT_EQ(at(id, "LASTNAME"), QVariant(QStringLiteral("SMITH"))) << id;
    EXPECT_FALSE(at(1, "FIRSTNAME").isNull());
    EXPECT_TRUE(at(2, "FIRSTNAME").isNull());
    EXPECT_FALSE(at(3, "FIRSTNAME").isNull());
    EXPECT_TRUE(at(1, "MIDDLENAME").isNull());
    EXPECT_FALSE(at(2, "MIDDLENAME").isNull());

    EXPECT_EQ(at(1, "DATETIMEADMITTED"),
              QVariant(QDateTime(QDate(2024, 3, 10), QTime(8, 5, 9, 120))));
    // The ODBC driver reads date columns itself; Qt's own hands over the text.
    if (!hospital.viaOdbc()) {
        EXPECT_EQ(at(2, "DATETIMEADMITTED"), QVariant(QStringLiteral("2024-02-30 08:00:00.000")))
            << "no such day: the text stays as stored";
    }
    EXPECT_EQ(at(3, "DATETIMEADMITTED"),
              QVariant(QDateTime(QDate(2024, 3, 10), QTime(23, 59, 30))));
}

} // namespace
