// The row of a companion document: one per admission, stamped with the
// table's own columns at the server's time, stored all or nothing, through
// Qt's SQLite driver and (as odbc.*) through the ODBC driver.
#include "data/CompanionRow.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/SummaryFilters.h"
#include "support/TestHospital.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// One companion table under test: its name, a function that picks that table's dataset out of a
// Tdm_1, the stamp columns the row is expected to use, and one text column the tests write to
// check that the row's content was stored.
struct Companion {
    const char* table;
    // A plain function pointer, so the captureless lambdas in companions convert to it and each
    // entry can pick its own member from whichever data module a Station holds.
    EditableQuery& (*dataset)(Tdm_1& dm);
    // The stamp column names that CompanionRow is given and that the tests read back. byId() is
    // used for tables stamped in CREATEDBYID and UPDATEDBYID, as HIS_PHICOB is, and plain() for
    // tables stamped in CREATEDBY and UPDATEDBY, as HIS_PHICPCR is.
    StampColumns stamps;
    const char* text; // a text column of the table
};

// Seven tables: the first three use byId() stamps and the last four use plain() ones. The text
// column in each entry must exist in that table, because the tests write to it and then read it
// back with SQL.
const Companion companions[] = {
    {"HIS_PHICDISCHARGESUMMARY", [](Tdm_1& dm) -> EditableQuery& { return *dm.qry_DisSum; },
     StampColumns::byId(), "PERTINENTLABFINDINGS"},
    {"HIS_PHICOB", [](Tdm_1& dm) -> EditableQuery& { return *dm.qry_OB; }, StampColumns::byId(),
     "PRENATALHISTORY"},
    {"HIS_PHICMEDABSTRACT", [](Tdm_1& dm) -> EditableQuery& { return *dm.qry_MedAbs; },
     StampColumns::byId(), "IMPRESSION"},
    {"HIS_PHICPCR", [](Tdm_1& dm) -> EditableQuery& { return *dm.qry_PCR; }, StampColumns::plain(),
     "FAMHISTORY"},
    {"HIS_PHICCF3", [](Tdm_1& dm) -> EditableQuery& { return *dm.qry_CF3; }, StampColumns::plain(),
     "OBINDEX"},
    {"HIS_REFFERALFORM", [](Tdm_1& dm) -> EditableQuery& { return *dm.qry_refForm; },
     StampColumns::plain(), "RHCINURSE"},
    {"HIS_REFFERALLETTER", [](Tdm_1& dm) -> EditableQuery& { return *dm.qry_refLetter; },
     StampColumns::plain(), "PLANS"},
};

// The admission is bound as each table's link column holds it, so that SQL
// Server seeks the column's index instead of converting every row.
TEST(CompanionLink, TheAdmissionIsBoundInTheLinkColumnsType) {
    // The table, the admission ID, and the QMetaType that the first bound value of that table's
    // filter must carry.
    struct Case {
        const char* table;
        qint64 id;
        QMetaType::Type bound;
    } cases[] = {
        {"HIS_PHICOB", 10001, QMetaType::LongLong},
        {"HIS_PHICDISCHARGESUMMARY", 10001, QMetaType::LongLong},
        {"HIS_PHICCF3", 10001, QMetaType::LongLong},
        {"HIS_PHICPCR", 10001, QMetaType::Double},
        {"HIS_PHICMEDABSTRACT", 10001, QMetaType::Int},
        // Beyond an int column's range: found nowhere, refused when stored,
        // never wrapped round into another admission's id.
        {"HIS_PHICMEDABSTRACT", 3000000000LL, QMetaType::LongLong},
    };
    // Each case builds the companion filter for one table, then checks the type of its first bound
    // value and that the value turns back into the same admission.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // values.value(0) gives a default QVariant when the filter binds nothing. Its type matches
        // no case, so a filter without a parameter fails the check instead of crashing.
        const QVariant bound = filters::companionOf(AdmissionId(c.id), c.table).values.value(0);
        EXPECT_EQ(bound.typeId(), c.bound);
        // The round trip must hold for each of LongLong, Double and Int. In the last case the int
        // column's table gets a LongLong, so 3000000000 comes back unchanged.
        EXPECT_EQ(AdmissionId::fromValue(bound), AdmissionId(c.id));
    }
}

// A workstation's data module on the test hospital.
struct Station {
    // Each Station opens the hospital file under a fresh UUID connection name, so two Stations in
    // one test act as two workstations. The driver follows hospital.viaOdbc(), which lets the same
    // tests run through either driver.
    explicit Station(test::TestHospital& hospital) {
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString(),
                                            hospital.viaOdbc() ? Database::SqliteDriver::Odbc
                                                               : Database::SqliteDriver::Native));
    }
    // The data module whose datasets the Companion entries pick.
    Tdm_1 dm;
};

class CompanionRows : public testing::Test {
protected:
    // Every test in this fixture starts with a company row and exactly one admission, and
    // CompanionRow is loaded and stored against that admission.
    CompanionRows() {
        hospital.addCompany();
        admission = AdmissionId(hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "CRUZ"}}));
    }
    // Counts every row of the table, not only the admission's. That is enough here because the
    // fixture holds a single admission.
    int rows(const char* table) {
        return hospital.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    // ORDER BY ID makes the result the lowest-ID row's value whenever a table holds several rows.
    QVariant stored(const char* table, const QString& column) {
        return hospital.scalar(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(column, table));
    }

    test::TestHospital hospital;
    AdmissionId admission;
};

// For each table the row starts new. The first store inserts it with creator 7 and no updater. The
// second store updates that same row with updater 8 and keeps the creator.
TEST_F(CompanionRows, CreatorStampsANewRowAndUpdaterAStoredOne) {
    Station station(hospital);
    for (const Companion& c : companions) {
        SCOPED_TRACE(c.table);
        EditableQuery& query = c.dataset(station.dm);
        CompanionRow row(station.dm, query, c.stamps);
        row.load(admission);
        // ASSERT returns from the whole test. If one table already has a row, every later table in
        // the loop goes unchecked as well.
        ASSERT_TRUE(row.isNew());
        query.setValue(c.text, "FIRST");
        // The lower bound is taken from the server's clock. The created stamp is then read from
        // the dataset rather than from the table, which shows that store writes the server's time
        // back into memory.
        const QDateTime before = station.dm.serverNow();
        row.store(admission, 7);
        EXPECT_FALSE(row.isNew());
        // After store the dataset is put back into edit state, so further typing needs no call to
        // edit().
        EXPECT_TRUE(query.isEditing()) << "edited again";
        EXPECT_EQ(rows(c.table), 1);
        EXPECT_EQ(stored(c.table, c.text).toString(), "FIRST");
        EXPECT_EQ(AdmissionId::fromValue(stored(c.table, "HOSPRECID")), admission);
        EXPECT_EQ(stored(c.table, c.stamps.createdBy).toInt(), 7);
        EXPECT_GE(query.value(c.stamps.createdAt).toDateTime(), before) << "the server's time";
        // A first store fills only the creator stamps; the updater columns stay null until a later
        // store.
        EXPECT_TRUE(stored(c.table, c.stamps.updatedBy).isNull());

        query.setValue(c.text, "SECOND");
        row.store(admission, 8);
        EXPECT_EQ(rows(c.table), 1);
        EXPECT_EQ(stored(c.table, c.text).toString(), "SECOND");
        EXPECT_EQ(stored(c.table, c.stamps.createdBy).toInt(), 7) << "the creator stays";
        EXPECT_EQ(stored(c.table, c.stamps.updatedBy).toInt(), 8);
        // GE and not GT: both stamps may fall within the same clock tick.
        EXPECT_GE(query.value(c.stamps.updatedAt).toDateTime(),
                  query.value(c.stamps.createdAt).toDateTime());
    }
}

// Leaving a page after only looking stores nothing; a new row is left to the
// routine that creates it.
TEST_F(CompanionRows, OnlyAStoredRowChangedSinceItsStoreIsStoredAgain) {
    // storeChanges writes only a row that has already been stored and has changed since then. It
    // returns whether it wrote anything.
    Station station(hospital);
    EditableQuery& query = *station.dm.qry_OB;
    CompanionRow row(station.dm, query, StampColumns::byId());
    row.load(admission);
    query.setValue("PRENATALHISTORY", "TYPED");
    // A new row is never created by storeChanges. The typed value stays in the dataset, so a later
    // store can still insert it.
    EXPECT_FALSE(row.storeChanges(admission, 7)) << "a new row";
    EXPECT_EQ(rows("HIS_PHICOB"), 0);
    EXPECT_EQ(query.value("PRENATALHISTORY").toString(), "TYPED") << "still shown";

    // Creates the row, which also resets what counts as changed.
    row.store(admission, 7);
    EXPECT_FALSE(row.storeChanges(admission, 8)) << "unchanged";
    EXPECT_TRUE(stored("HIS_PHICOB", "UPDATEDBYID").isNull());
    query.setValue("PRENATALHISTORY", "CHANGED");
    EXPECT_TRUE(row.storeChanges(admission, 8));
    EXPECT_EQ(stored("HIS_PHICOB", "PRENATALHISTORY").toString(), "CHANGED");
    EXPECT_EQ(stored("HIS_PHICOB", "UPDATEDBYID").toInt(), 8);
    // A successful storeChanges resets what counts as changed, so calling it again writes nothing.
    EXPECT_FALSE(row.storeChanges(admission, 8)) << "stored";
}

TEST_F(CompanionRows, WithSeveralRowsTheLowestIdIsEdited) {
    // Two rows for the same admission are inserted before the Station opens. The admission is
    // bound as an int because HIS_PHICMEDABSTRACT's link column takes an int, as the first test
    // shows.
    const qint64 first = hospital.insert(
        "HIS_PHICMEDABSTRACT", {{"HOSPRECID", int(admission.value())}, {"IMPRESSION", "FIRST"}});
    hospital.insert("HIS_PHICMEDABSTRACT",
                    {{"HOSPRECID", int(admission.value())}, {"IMPRESSION", "SECOND"}});
    Station station(hospital);
    EditableQuery& query = *station.dm.qry_MedAbs;
    CompanionRow row(station.dm, query, StampColumns::byId());
    row.load(admission);
    // load edits the row with the lowest ID, which here is the first one inserted.
    EXPECT_EQ(query.value("ID").toLongLong(), first);
    query.setValue("RECOMMENDATION", "REST");
    row.store(admission, 7);
    // store updates the loaded row in place; a second row for the admission does not lead it to
    // insert a third.
    EXPECT_EQ(rows("HIS_PHICMEDABSTRACT"), 2) << "none added";
    EXPECT_EQ(
        hospital.scalar("SELECT RECOMMENDATION FROM HIS_PHICMEDABSTRACT WHERE ID = ?", {first})
            .toString(),
        "REST");
}

// Both workstations opened the admission before either stored the document:
// the second store finds the first one's row and stores onto it.
TEST_F(CompanionRows, TwoWorkstationsCreatingOneDocumentEndWithOneRow) {
    Station a(hospital);
    Station b(hospital);
    // Both rows load before either store, so both start new, each in its own workstation's view.
    CompanionRow rowA(a.dm, *a.dm.qry_PCR, StampColumns::plain());
    CompanionRow rowB(b.dm, *b.dm.qry_PCR, StampColumns::plain());
    rowA.load(admission);
    rowB.load(admission);
    a.dm.qry_PCR->setValue("FAMHISTORY", "DIABETES");
    b.dm.qry_PCR->setValue("NUTSTATUS", "WELL NOURISHED");
    // A inserts the row and stamps it as creator 7.
    rowA.store(admission, 7);
    // B still sees its row as new. Its store finds A's row for the admission and writes onto it,
    // and writes only the column B typed, so A's FAMHISTORY stays.
    rowB.store(admission, 8);
    EXPECT_EQ(rows("HIS_PHICPCR"), 1);
    EXPECT_EQ(stored("HIS_PHICPCR", "FAMHISTORY").toString(), "DIABETES");
    EXPECT_EQ(stored("HIS_PHICPCR", "NUTSTATUS").toString(), "WELL NOURISHED");
    EXPECT_EQ(stored("HIS_PHICPCR", "CREATEDBY").toInt(), 7);
    EXPECT_EQ(stored("HIS_PHICPCR", "UPDATEDBY").toInt(), 8);
    EXPECT_FALSE(rowB.isNew());
    // After its store, B's dataset holds the stored row, including the column A wrote.
    EXPECT_EQ(b.dm.qry_PCR->value("FAMHISTORY").toString(), "DIABETES") << "B shows the row stored";
}

// The referral rows are stored from their page whenever they are new or
// changed; two workstations saving one admission's new referral end with one.
TEST_F(CompanionRows, APendingReferralIsStoredOnceOnTheAdmissionsOneRow) {
    Station a(hospital);
    Station b(hospital);
    CompanionRow rowA(a.dm, *a.dm.qry_refForm, StampColumns::plain());
    CompanionRow rowB(b.dm, *b.dm.qry_refForm, StampColumns::plain());
    rowA.load(admission);
    rowB.load(admission);
    a.dm.qry_refForm->setValue("RHCINURSE", "NURSE A");
    b.dm.qry_refForm->setValue("RHCIHCI", "CITY HOSPITAL");
    // storePending writes when the row is new or has changed, and reports whether it wrote.
    EXPECT_TRUE(rowA.storePending(admission, 7)) << "new";
    EXPECT_FALSE(rowA.storePending(admission, 7)) << "stored, unchanged";
    // Still new in B's view. As with store, it lands on A's row, adds only RHCIHCI, and stamps
    // updater 8.
    EXPECT_TRUE(rowB.storePending(admission, 8));
    EXPECT_EQ(rows("HIS_REFFERALFORM"), 1);
    EXPECT_EQ(stored("HIS_REFFERALFORM", "RHCINURSE").toString(), "NURSE A");
    EXPECT_EQ(stored("HIS_REFFERALFORM", "RHCIHCI").toString(), "CITY HOSPITAL");
    EXPECT_EQ(stored("HIS_REFFERALFORM", "CREATEDBY").toInt(), 7);
    EXPECT_EQ(stored("HIS_REFFERALFORM", "UPDATEDBY").toInt(), 8);
    EXPECT_FALSE(rowB.storePending(admission, 8));
}

// A refused update leaves the table untouched and keeps the dataset editing with every unsaved
// change. The same row can then be stored by a plain retry.
TEST_F(CompanionRows, ARefusedWriteKeepsTheEditsForARetry) {
    Station station(hospital);
    EditableQuery& query = *station.dm.qry_DisSum;
    CompanionRow row(station.dm, query, StampColumns::byId());
    row.load(admission);
    query.setValue("PERTINENTLABFINDINGS", "CBC NORMAL");
    row.store(admission, 7);
    // The trigger is created after the first store, so the insert succeeds and only updates are
    // refused. RAISE(ABORT) undoes the statement and surfaces as a DatabaseError.
    hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_PHICDISCHARGESUMMARY "
                       "BEGIN SELECT RAISE(ABORT, 'document locked'); END");
    query.setValue("PERTINENTLABFINDINGS", "CBC ABNORMAL");
    query.setValue("BRIEFCLINICALHISTORY", "FEVER");
    EXPECT_THROW(row.store(admission, 8), DatabaseError);
    // Neither edited column nor the updater stamp reached the table, so the refused store wrote
    // nothing.
    EXPECT_EQ(stored("HIS_PHICDISCHARGESUMMARY", "PERTINENTLABFINDINGS").toString(), "CBC NORMAL");
    EXPECT_TRUE(stored("HIS_PHICDISCHARGESUMMARY", "BRIEFCLINICALHISTORY").isNull());
    EXPECT_TRUE(stored("HIS_PHICDISCHARGESUMMARY", "UPDATEDBYID").isNull());
    EXPECT_TRUE(query.isEditing());
    EXPECT_EQ(query.value("PERTINENTLABFINDINGS").toString(), "CBC ABNORMAL");

    hospital.db().exec("DROP TRIGGER refuse");
    // The refused edits still count as changes, so storeChanges writes them and returns true.
    EXPECT_TRUE(row.storeChanges(admission, 8)) << "the retry";
    EXPECT_EQ(stored("HIS_PHICDISCHARGESUMMARY", "PERTINENTLABFINDINGS").toString(),
              "CBC ABNORMAL");
    EXPECT_EQ(stored("HIS_PHICDISCHARGESUMMARY", "BRIEFCLINICALHISTORY").toString(), "FEVER");
    EXPECT_EQ(stored("HIS_PHICDISCHARGESUMMARY", "UPDATEDBYID").toInt(), 8);
}

// A refused insert leaves the row new, so the next store inserts it again instead of updating a
// row that does not exist.
TEST_F(CompanionRows, ARefusedFirstStoreStaysNew) {
    Station station(hospital);
    EditableQuery& query = *station.dm.qry_OB;
    CompanionRow row(station.dm, query, StampColumns::byId());
    row.load(admission);
    // Only inserts are refused here, so the retry after the trigger is dropped goes through.
    hospital.db().exec("CREATE TRIGGER refuse BEFORE INSERT ON HIS_PHICOB "
                       "BEGIN SELECT RAISE(ABORT, 'document locked'); END");
    query.setValue("LMP", "03/01/2024");
    EXPECT_THROW(row.store(admission, 7), DatabaseError);
    EXPECT_EQ(rows("HIS_PHICOB"), 0);
    EXPECT_TRUE(row.isNew());
    hospital.db().exec("DROP TRIGGER refuse");
    row.store(admission, 7);
    EXPECT_EQ(rows("HIS_PHICOB"), 1);
    // LMP is typed as a string and stored as that text.
    EXPECT_EQ(stored("HIS_PHICOB", "LMP").toString(), "03/01/2024");
    EXPECT_EQ(stored("HIS_PHICOB", "CREATEDBYID").toInt(), 7);
}

} // namespace
