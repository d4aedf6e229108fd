// Every stored text of the data module runs on the demo hospital, through
// Qt's SQLite driver and (as odbc.*) through the ODBC driver.
#include "data/DataModule.h"
#include "demo/DemoHospital.h"

#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

TEST(DataModule, EveryDatasetOpensOnTheDemoHospital)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("demo.db");
    DemoOptions options;
    options.admissions = 40;
    createDemoHospital(file, options);

    // KIV_TEST_BACKEND set to "odbc" opens the same SQLite file through the ODBC driver; any other
    // value, or none, uses Qt's native driver.
    const bool odbc = qEnvironmentVariable("KIV_TEST_BACKEND") == QLatin1String("odbc");
    Tdm_1 dm;
    // A fresh UUID string is passed as the second argument, so no two openings share it.
    dm.setDatabase(Database::openSqlite(file, QUuid::createUuid().toString(),
                                        odbc ? Database::SqliteDriver::Odbc : Database::SqliteDriver::Native));
    ASSERT_GE(dm.queries().size(), 60);
    // A failing query is reported by name and the loop goes on, so one run lists every dataset
    // that will not open instead of stopping at the first.
    for (Query* query : dm.queries()) {
        try {
            query->open();
        } catch (const std::exception& error) {
            ADD_FAILURE() << query->name().toStdString() << ": " << error.what();
        }
        EXPECT_TRUE(query->isOpen()) << query->name().toStdString();
    }
    EXPECT_GT(dm.brw_IpdList->rowCount(), 0);
    EXPECT_GT(dm.brw_Items->rowCount(), 0) << "coded sales";
    EXPECT_GT(dm.brw_NoGeneric->rowCount(), 0) << "uncoded sales";
    // Only the first three field names are compared; the columns after them are not pinned.
    EXPECT_EQ(dm.brw_IpdList->fieldNames().mid(0, 3), (QStringList{"ID", "LASTNAME", "FIRSTNAME"}));
    EXPECT_TRUE(dm.brw_Patient->hasField("ID")) << "DISTINCT(D.ID) is named ID";
    EXPECT_TRUE(dm.brw_PFList->hasField("PHYSICIANSLISTID"));
    EXPECT_TRUE(dm.serverNow().isValid());
}

} // namespace
