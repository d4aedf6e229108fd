// The dataset layer against a real hospital file, through Qt's SQLite driver
// and (as odbc.*) through the ODBC driver.
#include "data/AccountFilters.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/Filters.h"
#include "data/PatientListSearch.h"
#include "data/SummaryFilters.h"
#include "support/QtPrinters.h"
#include "support/TestHospital.h"

#include <QDateTime>
#include <QUuid>
#include <gtest/gtest.h>
#include <ctime>

using namespace kiv;
using kiv::test::TestHospital;

namespace {

// A fresh UUID string used as a connection name, so the fixture's connection and any later one
// opened in a test never share a name.
QString uniqueName() { return QUuid::createUuid().toString(); }

class DatasetLayer : public testing::Test {
protected:
    // Each test gets one company row and a data module connected through the driver that
    // hospital.viaOdbc() selects.
    DatasetLayer()
    {
        hospital.addCompany();
        dm.setDatabase(Database::openSqlite(hospital.file(), uniqueName(),
                                            hospital.viaOdbc() ? Database::SqliteDriver::Odbc
                                                               : Database::SqliteDriver::Native));
    }

    // Inserts an active user (CANCELLED 'N') straight into the table and returns its new ID for
    // later lookups.
    qint64 addUser(const QString& login, const QString& name)
    {
        return hospital.insert(QStringLiteral("USERADMIN"), {{"LOGINNAME", login}, {"NAME", name},
                                                             {"CANCELLED", "N"}});
    }

    // One whole edit cycle on a row: select it, edit, set the value, post. Posting keeps the
    // change in the dataset only; the tests call applyUpdates to write it.
    void change(Dataset& dataset, int row, const QString& field, const QVariant& value)
    {
        dataset.setCurrentRow(row);
        dataset.edit();
        dataset.setValue(field, value);
        dataset.post();
    }

    TestHospital hospital;
    Tdm_1 dm;
};

// Search text is bound as a parameter and matched literally: quotes, % and _ match themselves, and
// text built to break out of the SQL matches nothing. Empty text matches every user.
TEST_F(DatasetLayer, FilterValuesAreBoundAndTakenLiterally)
{
    addUser("A", "O'BRIEN, 100% SURE");
    // The X variants would also match "100%" and "R_S" if % or _ acted as wildcards, so they catch
    // any wildcard reading of the text.
    addUser("B", "OXBRIEN, 100X SURE");
    addUser("C", "UNDER_SCORE");
    addUser("D", "UNDERXSCORE");
    // One search: the text, and the sorted NAMEs it must return.
    struct Case {
        QString text;
        QStringList names;
    };
    const Case cases[] = {
        {"O'BRIEN", {"O'BRIEN, 100% SURE"}},
        {"100%", {"O'BRIEN, 100% SURE"}},
        {"R_S", {"UNDER_SCORE"}},
        {"' OR '1'='1", {}},
        {"", {"O'BRIEN, 100% SURE", "OXBRIEN, 100X SURE", "UNDERXSCORE", "UNDER_SCORE"}},
    };
    for (const Case& c : cases) {
        // setFilter needs a closed query, so each case closes, replaces the filter, and reopens.
        dm.qry_User->close();
        dm.qry_User->setFilter(filters::accountsNamed(dm.database()->dialect(), c.text));
        dm.qry_User->open();
        QStringList names;
        for (int row = 0; row < dm.qry_User->rowCount(); ++row)
            names << dm.qry_User->value(row, "NAME").toString();
        names.sort();
        EXPECT_EQ(names, c.names) << c.text.toStdString();
    }
    // Still four users, so no case's text changed the table.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN").toInt(), 4);
}

// setFilter replaces the whole filter. It is refused with std::logic_error while the query is open
// and leaves the previous filter in place, and reopen runs the query again with that filter.
TEST_F(DatasetLayer, FilterStaysUntilReplacedAndNeedsAClosedQuery)
{
    addUser("A", "ALPHA");
    addUser("B", "BETA");
    // Replaced by the next line before opening; only the last filter set is used.
    dm.qry_User->setFilter(filters::account("B", QString()));
    dm.qry_User->setFilter({QStringLiteral("WHERE LOGINNAME = ?"), {"B"}});
    dm.qry_User->open();
    // Refused because the query is open. The earlier WHERE LOGINNAME filter stays, as the reopen
    // below shows.
    EXPECT_THROW(dm.qry_User->setFilter(filters::none()), std::logic_error);
    dm.qry_User->reopen();
    ASSERT_EQ(dm.qry_User->rowCount(), 1);
    EXPECT_EQ(dm.qry_User->text("NAME"), "BETA");
    EXPECT_TRUE(dm.qry_User->sqlText().contains("WHERE LOGINNAME = ?"));
    // brw_IpdList is never opened here. setFilter writes the clause into the fourth of its SQL
    // lines, which is what lines() returns.
    dm.brw_IpdList->setFilter(filters::byId(7));
    EXPECT_EQ(dm.brw_IpdList->lines().at(3), "WHERE ID = ?") << "the middle of three empty lines";
}

// A row appended to an empty dataset gets its database ID when the updates are applied. Later
// edits to that row then update it by that ID and leave other rows alone.
TEST_F(DatasetLayer, AppendedRowGetsItsIdAndEditFindsItsRowByKey)
{
    const qint64 other = addUser("OTHER", "UNTOUCHED");
    // A filter that matches nothing opens an empty dataset, so edit() has no row to edit and
    // starts an insert.
    dm.qry_User->setFilter({QStringLiteral("WHERE 1 = 0"), {}});
    dm.qry_User->open();
    dm.qry_User->edit();
    EXPECT_EQ(dm.qry_User->state(), Dataset::State::Insert) << "edit on an empty dataset starts a row";
    dm.qry_User->setValue("LOGINNAME", "NEWBIE");
    dm.qry_User->setValue("NAME", "NEW USER");
    dm.qry_User->setValue("PFID", 3);
    dm.qry_User->post();
    // ISDOCTOR is worked out when the row is posted. With PFID set to 3 it reads true; after PFID
    // is cleared it reads false.
    EXPECT_TRUE(dm.qry_User->value("ISDOCTOR").toBool());
    dm.qry_User->applyUpdates();
    // The ID is read from the dataset, so applyUpdates writes the new row's identity back into
    // memory.
    const qint64 id = dm.qry_User->value("ID").toLongLong();
    // The new row was inserted after OTHER, so its ID is the larger one.
    EXPECT_GT(id, other);
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id}).toString(), "NEW USER");

    change(*dm.qry_User, 0, "NAME", "RENAMED");
    change(*dm.qry_User, 0, "PFID", QVariant());
    EXPECT_FALSE(dm.qry_User->value("ISDOCTOR").toBool()) << "calculated again after the edit";
    dm.qry_User->applyUpdates();
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id}).toString(), "RENAMED");
    // Two null PFIDs: OTHER, which never had one, and the renamed user, whose PFID was cleared.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN WHERE PFID IS NULL").toInt(), 2);
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {other}).toString(), "UNTOUCHED");
    EXPECT_FALSE(dm.qry_User->hasPendingChanges());
}

// cancel drops an edit or append that has not been posted. close drops changes that were posted
// but not applied, so reopening shows the table's values.
TEST_F(DatasetLayer, CancelAndCloseDropWhatWasNotApplied)
{
    const qint64 id = addUser("U", "ORIGINAL");
    dm.qry_User->open();
    dm.qry_User->edit();
    dm.qry_User->setValue("NAME", "CANCELLED EDIT");
    dm.qry_User->cancel();
    EXPECT_EQ(dm.qry_User->text("NAME"), "ORIGINAL");
    dm.qry_User->append();
    dm.qry_User->cancel();
    EXPECT_EQ(dm.qry_User->rowCount(), 1);

    // Posted to the dataset but never applied, so the table never sees it.
    change(*dm.qry_User, 0, "NAME", "POSTED NOT APPLIED");
    dm.qry_User->close();
    dm.qry_User->open();
    EXPECT_EQ(dm.qry_User->text("NAME"), "ORIGINAL");
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id}).toString(), "ORIGINAL");
}

// Two datasets on one row both apply. Changes to different columns both stand. When both change
// the same column, the later applyUpdates sets it.
TEST_F(DatasetLayer, TwoDatasetsWritingTheSameRowTheLaterWins)
{
    const qint64 admission = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "CRUZ"}});
    dm.qry_HospRec->setFilter({QStringLiteral("WHERE H.ID = ?"), {admission}});
    dm.qry_PatRec->setFilter(filters::admissionRow(AdmissionId(admission)));
    dm.qry_HospRec->open();
    dm.qry_PatRec->open();
    change(*dm.qry_HospRec, 0, "CHIEFCOMPLAINT", "FEVER");
    change(*dm.qry_PatRec, 0, "CF4POSTED", "Y");
    dm.qry_PatRec->applyUpdates();
    dm.qry_HospRec->applyUpdates();
    // Each writes only the columns it changed, so both changes stand.
    EXPECT_EQ(hospital.scalar("SELECT CHIEFCOMPLAINT || CF4POSTED FROM HIS_HOSPITALRECORD").toString(),
              "FEVERY");

    change(*dm.qry_HospRec, 0, "CHIEFCOMPLAINT", "COUGH");
    // A second dataset made from four SQL lines and the table it saves to. It shares the database
    // and the filter, so it holds the same admission row.
    EditableQuery second("second", {"SELECT H.ID, H.CHIEFCOMPLAINT", "FROM HIS_HOSPITALRECORD H", "", ";"},
                         "HIS_HOSPITALRECORD");
    second.setDatabase(dm.database());
    second.setFilter(dm.qry_HospRec->filter());
    second.open();
    // second opened after FEVER was applied, so it read FEVER. qry_HospRec's COUGH is applied
    // first, and second's write is still not refused although the row changed since second read
    // it, unlike qry_Route below.
    change(second, 0, "CHIEFCOMPLAINT", "HEADACHE");
    dm.qry_HospRec->applyUpdates();
    second.applyUpdates();
    EXPECT_EQ(hospital.scalar("SELECT CHIEFCOMPLAINT FROM HIS_HOSPITALRECORD").toString(), "HEADACHE");
}

// The editor's save: a new summary and the admission row's copy of its state
// go together. A refused second write takes the first back with it, and both
// datasets keep everything for another try.
TEST_F(DatasetLayer, SaveTogetherIsAllOrNothingInTheDatabaseAndInMemory)
{
    // The trigger refuses updates to the admission only while a company is named LOCKED. Renaming
    // that company switches the refusal on and off without dropping the trigger.
    const qint64 admission = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "CRUZ"}});
    hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_HOSPITALRECORD "
                       "WHEN (SELECT COUNT(*) FROM SYS_COMPANYLIST WHERE NAME = 'LOCKED') > 0 "
                       "BEGIN SELECT RAISE(ABORT, 'admission locked by billing'); END");
    hospital.db().exec("UPDATE SYS_COMPANYLIST SET NAME = 'LOCKED'");
    dm.qry_RFA->setFilter(filters::admission(AdmissionId(admission)));
    dm.qry_PatRec->setFilter(filters::admissionRow(AdmissionId(admission)));
    dm.qry_RFA->open();
    dm.qry_PatRec->open();
    dm.qry_RFA->append();
    // The link is given as a double, as the other inserts into HIS_PHICCF4 in this file give it.
    dm.qry_RFA->setValue("HOSPITALRECORDID", double(admission));
    dm.qry_RFA->setValue("CF4POSTED", "Y");
    dm.qry_RFA->post();
    change(*dm.qry_PatRec, 0, "CF4POSTED", "Y");

    try {
        // The summary insert goes first and the admission update second. The update is refused, so
        // both are undone together and one DatabaseError carries the trigger's message.
        applyTogether({dm.qry_RFA, dm.qry_PatRec});
        FAIL() << "the refused write must be reported";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().contains("admission locked by billing")) << error.text().toStdString();
    }
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4").toInt(), 0);
    // The summary row is still an insert and has no ID, so the retry inserts it again and keeps no
    // identity from a rolled-back insert.
    EXPECT_EQ(dm.qry_RFA->rowStatus(0), Dataset::RowStatus::Inserted);
    EXPECT_TRUE(dm.qry_RFA->value(0, "ID").isNull()) << "no identity that was never committed";
    EXPECT_EQ(dm.qry_PatRec->rowStatus(0), Dataset::RowStatus::Modified);
    EXPECT_EQ(dm.qry_PatRec->value(0, "CF4POSTED").toString(), "Y");

    hospital.db().exec("UPDATE SYS_COMPANYLIST SET NAME = 'OPEN'");
    // The same call succeeds once the lock is lifted and clears both datasets' pending changes.
    applyTogether({dm.qry_RFA, dm.qry_PatRec});
    EXPECT_FALSE(dm.qry_RFA->hasPendingChanges());
    EXPECT_FALSE(dm.qry_PatRec->hasPendingChanges());
    // The ID written back into memory is the one committed row's ID.
    EXPECT_EQ(dm.qry_RFA->value(0, "ID").toLongLong(), hospital.scalar("SELECT ID FROM HIS_PHICCF4").toLongLong());
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4 WHERE CF4POSTED = 'Y'").toInt(), 1);
    EXPECT_EQ(hospital.scalar("SELECT CF4POSTED FROM HIS_HOSPITALRECORD").toString(), "Y");
}

// cancelUpdates undoes a posted edit, a removal and an append all together. A removal then waits
// for applyUpdates before it deletes anything.
TEST_F(DatasetLayer, CancelUpdatesAndRemove)
{
    addUser("A", "FIRST");
    addUser("B", "SECOND");
    addUser("C", "THIRD");
    dm.qry_User->open();
    change(*dm.qry_User, 0, "NAME", "CHANGED");
    dm.qry_User->setCurrentRow(1);
    dm.qry_User->remove();
    dm.qry_User->append();
    dm.qry_User->setValue("NAME", "ADDED");
    dm.qry_User->post();
    // Three rows: one removed and one appended.
    ASSERT_EQ(dm.qry_User->rowCount(), 3);
    dm.qry_User->cancelUpdates();
    QStringList names;
    for (int row = 0; row < dm.qry_User->rowCount(); ++row)
        names << dm.qry_User->value(row, "NAME").toString();
    names.sort();
    EXPECT_EQ(names, QStringList({"FIRST", "SECOND", "THIRD"}));
    EXPECT_FALSE(dm.qry_User->hasPendingChanges());

    // locate makes the first matching row the current one, so remove acts on SECOND.
    ASSERT_TRUE(dm.qry_User->locate("NAME", "SECOND"));
    dm.qry_User->remove();
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN").toInt(), 3) << "pending until saved";
    dm.qry_User->applyUpdates();
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN WHERE NAME = 'SECOND'").toInt(), 0);
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN").toInt(), 2);
}

// qry_Route saves by ID and by the old values of the columns it changed. Another workstation
// renamed the route after it was read, so the update matches no row and is refused.
TEST_F(DatasetLayer, RoutesAreFoundByIdAndTheOldValuesOfChangedColumns)
{
    hospital.insert("INV_ROUTE", {{"NAME", "ORAL"}, {"CANCELLED", "N"}});
    dm.qry_Route->open();
    hospital.db().exec("UPDATE INV_ROUTE SET NAME = 'PER ORAL'");
    // The dataset still holds ORAL as the old value, while the table now holds PER ORAL.
    change(*dm.qry_Route, 0, "NAME", "IV");
    EXPECT_THROW(dm.qry_Route->applyUpdates(), DatabaseError) << "changed by another workstation";
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM INV_ROUTE").toString(), "PER ORAL");
}

// A dataset whose rows carry no ID refuses to save and keeps its changes. In a join, the second
// table's ID column is named ID_1, so the two IDs stay apart.
TEST_F(DatasetLayer, WithoutAnIdColumnASaveIsRefusedAndAJoinsNamesStayApart)
{
    addUser("A", "ALPHA");
    // Selects only NAME, so no row can be matched by ID when saving.
    EditableQuery names("names", {"SELECT NAME", "FROM USERADMIN", "", ";"}, "USERADMIN");
    names.setDatabase(dm.database());
    names.open();
    change(names, 0, "NAME", "OMEGA");
    try {
        names.applyUpdates();
        FAIL();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.text(), "names: the changes cannot be saved, the rows carry no ID.");
    }
    // The refused save leaves the edit pending, so nothing is lost.
    EXPECT_TRUE(names.hasPendingChanges());

    const qint64 user = addUser("G", "GENERATOR");
    // GENERATEDBY links the drug row to the user, whose ID the join exposes as ID_1.
    hospital.insert("HIS_PHICDRUGS", {{"HOSPID", 5.0}, {"GENERATEDBY", user}});
    dm.brw_userdrugs->open();
    ASSERT_TRUE(dm.brw_userdrugs->hasField("ID_1"));
    EXPECT_EQ(dm.brw_userdrugs->value(0, "ID_1").toLongLong(), user) << "the second table's ID";
    EXPECT_NE(dm.brw_userdrugs->value(0, "ID").toLongLong(), user);
}

// A query that fails to open reports the driver's error text, which names the bad column, and
// stays closed.
TEST_F(DatasetLayer, OpeningABadQueryShowsTheClientTextAndStaysClosed)
{
    Query broken("broken", {"SELECT NOSUCHCOLUMN", "FROM USERADMIN", "", ";"});
    broken.setDatabase(dm.database());
    try {
        broken.open();
        FAIL();
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().contains("NOSUCHCOLUMN", Qt::CaseInsensitive)) << error.text().toStdString();
    }
    EXPECT_FALSE(broken.isOpen());
}

TEST_F(DatasetLayer, ServerTimeIsTheServersLocalTime)
{
    // A zone far from UTC, so a UTC reading cannot pass for local time.
    qputenv("TZ", "Asia/Manila");
    // tzset makes the C library read TZ again; without it, local time could still follow the zone
    // the process started with.
    tzset();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // Checked against the local clock within a second either way, so a reading in UTC, eight hours
    // off, cannot pass.
    const QDateTime now = dm.serverNow();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    // serverTime shares the date of serverNow.
    EXPECT_EQ(dm.serverTime().date(), now.date());
}

// Each listed admission takes the state of its lowest-ID summary: the draft admission's N row came
// first, so it reads N despite a later Y. A summary with a null CF4POSTED reads N, and an
// admission with no summary reads E.
TEST_F(DatasetLayer, ListStateTheLowestSummaryDecidesAndEachAdmissionCountsOnce)
{
    const qint64 posted = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "P"}});
    const qint64 draft = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "D"}});
    const qint64 nullDraft = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "N"}});
    const qint64 none = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "E"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(posted)}, {"CF4POSTED", "Y"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(draft)}, {"CF4POSTED", "N"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(draft)}, {"CF4POSTED", "Y"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(nullDraft)}});
    // The list opens before the states, yet reads the right values. CF4POSTED is therefore looked
    // up when read, not copied when the list opened.
    dm.brw_IpdList->open();
    dm.brw_ListState->open();
    QMap<qint64, QString> states;
    for (int row = 0; row < dm.brw_IpdList->rowCount(); ++row)
        states[dm.brw_IpdList->value(row, "ID").toLongLong()] = dm.brw_IpdList->value(row, "CF4POSTED").toString();
    EXPECT_EQ(states, (QMap<qint64, QString>{{posted, "Y"}, {draft, "N"}, {nullDraft, "N"}, {none, "E"}}))
        << "right although the states opened after the list";
    // Counting follows the same rule: draft and nullDraft are both drafts, giving posted 1, draft
    // 2, empty 1.
    const SummaryStates::Counts counts = dm.listStates().count(*dm.brw_IpdList);
    EXPECT_EQ(counts.posted, 1);
    EXPECT_EQ(counts.draft, 2);
    EXPECT_EQ(counts.empty, 1);

    dm.brw_ListState->close();
    EXPECT_TRUE(dm.brw_IpdList->value(0, "CF4POSTED").isNull()) << "only while the states are open";
}

// The states come from the listed admissions' ID range: an admission inside
// the range but outside the search changes no count.
TEST_F(DatasetLayer, SearchCountsOnlyTheListedAdmissions)
{
    // Two admissions fall inside March 2024. The third, a year earlier, gets the middle ID, so it
    // lies inside the listed admissions' ID range but outside the search.
    const QDateTime inRange(QDate(2024, 3, 10), QTime(8, 0));
    const auto admit = [this](const QDateTime& at) {
        return hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "X"}, {"CANCELLED", "N"}, {"DATETIMEADMITTED", at}});
    };
    const qint64 posted = admit(inRange);
    const qint64 outside = admit(inRange.addYears(-1));
    admit(inRange);
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(posted)}, {"CF4POSTED", "Y"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(outside)}, {"CF4POSTED", "N"}});
    // A TYPE 'D' row is appended and posted but never applied, so it exists only in the dataset
    // when the search runs.
    dm.tb_TempID->open();
    dm.tb_TempID->append();
    dm.tb_TempID->setValue("TYPE", "D");
    dm.tb_TempID->post();
    PatientListSearch search;
    search.from = QDate(2024, 3, 1);
    search.to = QDate(2024, 3, 31);
    search.run(dm);
    EXPECT_EQ(dm.brw_IpdList->rowCount(), 2);
    // The states cover the ID range, so they include the outside admission's N summary. The counts
    // below ignore it: the listed ones are one posted and one with no summary.
    EXPECT_EQ(dm.brw_ListState->rowCount(), 2) << "the range holds the outside admission's summary";
    EXPECT_EQ(dm.posted, 1);
    EXPECT_EQ(dm.draft, 0);
    EXPECT_EQ(dm.empty, 1);
}

// A value reads by its column's type: the same typed, saved, and (but for a
// fixed-width column's padding) fetched again.
TEST_F(DatasetLayer, ValuesReadByTheirColumnsTypeBeforeAndAfterTheSave)
{
    // Each case gives the value typed into a field and what the field must read afterwards. A date
    // becomes midnight; an ISO string in a datetime column reads as that moment; the same string
    // in a text column stays text; trailing blanks are kept.
    const QDateTime moment(QDate(2026, 3, 15), QTime(13, 5));
    struct Case {
        EditableQuery* query;
        const char* field;
        QVariant typed;
        QVariant reads;
    };
    const Case cases[] = {
        {dm.qry_User, "NAME", "TYPED  ", "TYPED  "},
        {dm.qry_User, "CREATEDDATETIME", moment, moment},
        {dm.qry_User, "CREATEDDATETIME", QDate(2026, 3, 15), QDateTime(QDate(2026, 3, 15), QTime(0, 0))},
        {dm.qry_User, "CREATEDDATETIME", "2026-03-15 13:05:00.000", moment},
        {dm.qry_User, "PFID", 7, 7},
        {dm.qry_DisSum, "PERTINENTLABFINDINGS", "2026-03-15 13:05:00.000", "2026-03-15 13:05:00.000"},
        {dm.qry_DisSum, "PERTINENTLABFINDINGS", "CBC NORMAL  ", "CBC NORMAL  "},
    };
    addUser("U", "SOMEONE");
    hospital.insert("HIS_PHICDISCHARGESUMMARY", {{"HOSPRECID", 1}});
    // Each case reopens first, so it edits the table's current row 0 and checks the value both
    // after post and after applyUpdates.
    for (const Case& c : cases) {
        const std::string label = std::string(c.field) + " = " + c.typed.toString().toStdString();
        c.query->reopen();
        change(*c.query, 0, c.field, c.typed);
        EXPECT_EQ(c.query->value(0, c.field), c.reads) << "typed: " << label;
        c.query->applyUpdates();
        EXPECT_EQ(c.query->value(0, c.field), c.reads) << "saved: " << label;
    }

    // Written behind the dataset's back: NAME with trailing blanks and the datetime as text, to
    // check how values fetched from the table read.
    hospital.db().exec("UPDATE USERADMIN SET NAME = 'PADDED   ', "
                       "CREATEDDATETIME = '2026-03-15 13:05:00.000'");
    dm.qry_User->reopen();
    EXPECT_EQ(dm.qry_User->value(0, "NAME"), QVariant("PADDED")) << "a fixed-width column's padding";
    EXPECT_EQ(dm.qry_User->value(0, "CREATEDDATETIME"), QVariant(moment));
    dm.qry_DisSum->reopen();
    EXPECT_EQ(dm.qry_DisSum->value(0, "PERTINENTLABFINDINGS"), QVariant("CBC NORMAL  "))
        << "varying text keeps its blanks";
}

// fieldIndex finds a column regardless of case and by the name's text rather than the string
// object, and returns -1 for an unknown name. It also follows a column to its new position after
// the table is rebuilt.
TEST_F(DatasetLayer, FieldsFoundByAnyNameAlsoAfterTheColumnsMove)
{
    hospital.db().exec("CREATE TABLE KIV_TESTCOLUMNS (ID INTEGER, NAME VARCHAR(20))");
    hospital.db().exec("INSERT INTO KIV_TESTCOLUMNS VALUES (1, 'FIRST')");
    Query query(QStringLiteral("qry_Columns"),
                {QStringLiteral("SELECT * FROM KIV_TESTCOLUMNS"), QString()});
    query.setDatabase(dm.database());
    query.open();
    // Built at run time, so it is a different string object from the literal with the same text.
    const QString built = QStringLiteral("NA") + QStringLiteral("ME");
    for (const QString& name : {QStringLiteral("NAME"), QStringLiteral("name"), built})
        EXPECT_EQ(query.fieldIndex(name), 1) << name.toStdString();
    EXPECT_EQ(query.fieldIndex(QStringLiteral("NAMES")), -1);

    query.close();
    hospital.db().exec("DROP TABLE KIV_TESTCOLUMNS");
    hospital.db().exec("CREATE TABLE KIV_TESTCOLUMNS (NAME VARCHAR(20), ID INTEGER)");
    hospital.db().exec("INSERT INTO KIV_TESTCOLUMNS VALUES ('SECOND', 2)");
    // A new connection: a driver may keep the old table's columns for its own.
    const auto later = Database::openSqlite(hospital.file(), uniqueName(),
                                            hospital.viaOdbc() ? Database::SqliteDriver::Odbc
                                                               : Database::SqliteDriver::Native);
    // The same Query moves to the new connection, and reopening takes the new column order rather
    // than positions from its first open.
    query.setDatabase(later.get());
    query.open();
    EXPECT_EQ(query.fieldIndex(QStringLiteral("NAME")), 0) << "a column that moved";
    EXPECT_EQ(query.value(0, QStringLiteral("NAME")), QVariant("SECOND"));
}

// storedText gives the row's raw text only when the value is text; a datetime, a number or a null
// gives an empty QString. After an edit it gives the edited text.
TEST_F(DatasetLayer, StoredTextIsReadInPlaceOnlyWhereTheValueIsText)
{
    addUser("U", "SOMEONE");
    hospital.db().exec("UPDATE USERADMIN SET CREATEDDATETIME = '2026-03-15 13:05:00.000', PFID = 7");
    Query& users = *dm.qry_User;
    users.reopen();
    const auto stored = [&users](const char* field) {
        return users.storedText(0, users.fieldIndex(QLatin1String(field))).toString();
    };
    EXPECT_EQ(stored("NAME"), QStringLiteral("SOMEONE"));
    EXPECT_EQ(stored("CREATEDDATETIME"), QString()) << "a moment reads converted";
    EXPECT_EQ(stored("PFID"), QString()) << "a number";
    EXPECT_EQ(stored("UPDATEDDATETIME"), QString()) << "a null";
    change(users, 0, "NAME", "TYPED");
    EXPECT_EQ(stored("NAME"), QStringLiteral("TYPED"));
}

// CREATEDBYNAME is looked up in qry_User by the summary's CREATEDBYID. It works whichever dataset
// opens first, reads null while the users are closed, and follows a user's posted edit without any
// apply.
TEST_F(DatasetLayer, CalculatedFieldsFollowTheDatasetsTheyNameInEitherOrder)
{
    const qint64 author = addUser("DOC", "DR. AUTHOR");
    hospital.insert("HIS_PHICDISCHARGESUMMARY", {{"HOSPRECID", 1}, {"CREATEDBYID", author}});
    for (bool usersFirst : {true, false}) {
        dm.qry_User->close();
        dm.qry_DisSum->close();
        if (usersFirst)
            dm.qry_User->open();
        dm.qry_DisSum->open();
        if (!usersFirst) {
            EXPECT_TRUE(dm.qry_DisSum->value("CREATEDBYNAME").isNull());
            dm.qry_User->open();
        }
        EXPECT_EQ(dm.qry_DisSum->value("CREATEDBYNAME").toString(), "DR. AUTHOR") << usersFirst;
    }
    change(*dm.qry_User, 0, "NAME", "DR. RENAMED");
    // Only posted to qry_User, never applied, yet the summary's name already follows it.
    EXPECT_EQ(dm.qry_DisSum->value("CREATEDBYNAME").toString(), "DR. RENAMED");
}

// Editing and reading values run no statements: the count the database keeps is the same after
// typing as after opening.
TEST_F(DatasetLayer, TypingMakesNoRoundTrip)
{
    dm.qry_MedAbs->open();
    const quint64 afterOpening = dm.database()->statementCount();
    dm.qry_MedAbs->edit();
    for (const char* text : {"C", "CO", "COU", "COUGH"}) {
        dm.qry_MedAbs->setValue("IMPRESSION", text);
        // DATE reads today's date during the edit without any statement being run.
        EXPECT_EQ(dm.qry_MedAbs->value("DATE").toDate(), QDate::currentDate());
    }
    EXPECT_EQ(dm.database()->statementCount(), afterOpening);
}

} // namespace
