// The dataset layer against a real hospital file, through Qt's SQLite driver
// and (as odbc.*) through the ODBC driver.
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "support/TestHospital.h"

#include <QDateTime>
#include <QUuid>
#include <gtest/gtest.h>
#include <ctime>

using namespace kiv;
using kiv::test::TestHospital;

namespace {

QString uniqueName() { return QUuid::createUuid().toString(); }

class DatasetLayer : public testing::Test {
protected:
    DatasetLayer()
    {
        hospital.addCompany();
        dm.setDatabase(Database::openSqlite(hospital.file(), uniqueName(),
                                            hospital.viaOdbc() ? Database::SqliteDriver::Odbc
                                                               : Database::SqliteDriver::Native));
    }

    qint64 addUser(const QString& login, const QString& name)
    {
        return hospital.insert(QStringLiteral("USERADMIN"), {{"LOGINNAME", login}, {"NAME", name},
                                                             {"CANCELLED", "N"}});
    }

    TestHospital hospital;
    Tdm_1 dm;
};

TEST_F(DatasetLayer, FilterValuesAreBoundAndTakenLiterally)
{
    addUser("A", "O'BRIEN, 100% SURE");
    addUser("B", "OXBRIEN, 100X SURE");
    addUser("C", "UNDER_SCORE");
    addUser("D", "UNDERXSCORE");
    const Dialect& dialect = dm.database()->dialect();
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
        dm.qry_User->close();
        dm.qry_User->setFilter(QStringLiteral("WHERE NAME LIKE ?") + Dialect::likeEscape(),
                               {dialect.containsPattern(c.text)});
        dm.qry_User->open();
        QStringList names;
        for (int row = 0; row < dm.qry_User->rowCount(); ++row)
            names << dm.qry_User->value(row, "NAME").toString();
        names.sort();
        EXPECT_EQ(names, c.names) << c.text.toStdString();
    }
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN").toInt(), 4);
}

TEST_F(DatasetLayer, FilterStaysUntilReplacedAndNeedsAClosedQuery)
{
    addUser("A", "ALPHA");
    addUser("B", "BETA");
    dm.qry_User->setFilter(QStringLiteral("WHERE LOGINNAME = ?"), {"B"});
    dm.qry_User->open();
    EXPECT_THROW(dm.qry_User->setFilter(QStringLiteral("WHERE 1 = 1")), std::logic_error);
    dm.qry_User->reopen();
    ASSERT_EQ(dm.qry_User->rowCount(), 1);
    EXPECT_EQ(dm.qry_User->text("NAME"), "BETA");
    EXPECT_TRUE(dm.qry_User->sqlText().contains("WHERE LOGINNAME = ?"));
    dm.brw_IpdList->setFilter(QStringLiteral("WHERE D.ID = ?"), {7});
    EXPECT_EQ(dm.brw_IpdList->lines().at(3), "WHERE D.ID = ?") << "the middle of three empty lines";
}

TEST_F(DatasetLayer, AppendedRowGetsItsIdAndEditFindsItsRowByKey)
{
    const qint64 other = addUser("OTHER", "UNTOUCHED");
    dm.qry_User->setFilter(QStringLiteral("WHERE 1 = 0"));
    dm.qry_User->open();
    dm.qry_User->append();
    dm.qry_User->setValue("LOGINNAME", "NEWBIE");
    dm.qry_User->setValue("NAME", "NEW USER");
    dm.qry_User->setValue("PFID", 3);
    dm.qry_User->post();
    EXPECT_TRUE(dm.qry_User->value("ISDOCTOR").toBool()) << "calculated on post";
    dm.qry_User->applyUpdates();
    const qint64 id = dm.qry_User->value("ID").toLongLong();
    EXPECT_GT(id, other);
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id}).toString(), "NEW USER");

    dm.qry_User->edit();
    dm.qry_User->setValue("NAME", "RENAMED");
    dm.qry_User->setValue("PFID", QVariant());
    dm.qry_User->post();
    dm.qry_User->applyUpdates();
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id}).toString(), "RENAMED");
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN WHERE PFID IS NULL").toInt(), 2);
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {other}).toString(), "UNTOUCHED");
    EXPECT_FALSE(dm.qry_User->hasPendingChanges());
}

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

    dm.qry_User->edit();
    dm.qry_User->setValue("NAME", "POSTED NOT APPLIED");
    dm.qry_User->post();
    dm.qry_User->close();
    dm.qry_User->open();
    EXPECT_EQ(dm.qry_User->text("NAME"), "ORIGINAL");
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id}).toString(), "ORIGINAL");
}

TEST_F(DatasetLayer, TwoDatasetsWritingTheSameRowTheLaterWins)
{
    const qint64 admission = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "CRUZ"}});
    for (EditableQuery* query : {dm.qry_HospRec, dm.qry_PatRec}) {
        query->setFilter(query == dm.qry_HospRec ? QStringLiteral("WHERE H.ID = ?") : QStringLiteral("WHERE ID = ?"), {admission});
        query->open();
    }
    dm.qry_HospRec->edit();
    dm.qry_HospRec->setValue("CHIEFCOMPLAINT", "FEVER");
    dm.qry_HospRec->post();
    dm.qry_PatRec->edit();
    dm.qry_PatRec->setValue("CF4POSTED", "Y");
    dm.qry_PatRec->post();
    dm.qry_PatRec->applyUpdates();
    dm.qry_HospRec->applyUpdates();
    // Each writes only the columns it changed, so both changes stand.
    EXPECT_EQ(hospital.scalar("SELECT CHIEFCOMPLAINT || CF4POSTED FROM HIS_HOSPITALRECORD").toString(),
              "FEVERY");

    dm.qry_HospRec->edit();
    dm.qry_HospRec->setValue("CHIEFCOMPLAINT", "COUGH");
    dm.qry_HospRec->post();
    EditableQuery second("second", {"SELECT H.ID, H.CHIEFCOMPLAINT", "FROM HIS_HOSPITALRECORD H", "", ";"},
                         "HIS_HOSPITALRECORD");
    second.setDatabase(dm.database());
    second.setFilter(dm.qry_HospRec->filter());
    second.open();
    second.edit();
    second.setValue("CHIEFCOMPLAINT", "HEADACHE");
    second.post();
    dm.qry_HospRec->applyUpdates();
    second.applyUpdates();
    EXPECT_EQ(hospital.scalar("SELECT CHIEFCOMPLAINT FROM HIS_HOSPITALRECORD").toString(), "HEADACHE");
}

TEST_F(DatasetLayer, FailedApplyWritesTheOthersAndKeepsTheFailedRowPending)
{
    hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON USERADMIN WHEN NEW.NAME = 'BAD' "
                       "BEGIN SELECT RAISE(ABORT, 'name refused by the hospital'); END");
    addUser("A", "FIRST");
    addUser("B", "SECOND");
    dm.qry_User->open();
    const auto rename = [this](int row, const QString& name) {
        dm.qry_User->setCurrentRow(row);
        dm.qry_User->edit();
        dm.qry_User->setValue("NAME", name);
        dm.qry_User->post();
    };
    rename(0, "BAD");
    rename(1, "GOOD");
    try {
        dm.qry_User->applyUpdates();
        FAIL() << "the refused row must be reported";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().contains("name refused by the hospital")) << error.text().toStdString();
    }
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM USERADMIN WHERE NAME = 'GOOD'").toInt(), 1);
    EXPECT_TRUE(dm.qry_User->hasPendingChanges());
    EXPECT_EQ(dm.qry_User->rowStatus(0), Dataset::RowStatus::Modified);
    EXPECT_EQ(dm.qry_User->value(0, "NAME").toString(), "BAD") << "kept for another try";
}

TEST_F(DatasetLayer, RoutesAreFoundByIdAndTheOldValuesOfChangedColumns)
{
    hospital.insert("INV_ROUTE", {{"NAME", "ORAL"}, {"CANCELLED", "N"}});
    dm.qry_Route->open();
    hospital.db().exec("UPDATE INV_ROUTE SET NAME = 'PER ORAL'");
    dm.qry_Route->edit();
    dm.qry_Route->setValue("NAME", "IV");
    dm.qry_Route->post();
    EXPECT_THROW(dm.qry_Route->applyUpdates(), DatabaseError) << "changed by another workstation";
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM INV_ROUTE").toString(), "PER ORAL");
}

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
    tzset();
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime now = dm.serverNow();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_EQ(dm.serverTime().date(), now.date());
}

TEST_F(DatasetLayer, ListStateCountsOneSummaryPerAdmission)
{
    const qint64 posted = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "P"}});
    const qint64 draft = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "D"}});
    const qint64 nullDraft = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "N"}});
    const qint64 none = hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "E"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(posted)}, {"CF4POSTED", "Y"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(draft)}, {"CF4POSTED", "N"}});
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(nullDraft)}});
    dm.brw_RFA->open();
    dm.brw_IpdList->open();
    QMap<qint64, QString> states;
    for (int row = 0; row < dm.brw_IpdList->rowCount(); ++row)
        states[dm.brw_IpdList->value(row, "ID").toLongLong()] = dm.brw_IpdList->value(row, "CF4POSTED").toString();
    EXPECT_EQ(states, (QMap<qint64, QString>{{posted, "Y"}, {draft, "N"}, {nullDraft, "N"}, {none, "E"}}));
    EXPECT_EQ(dm.posted, 1);
    EXPECT_EQ(dm.draft, 2);
    EXPECT_EQ(dm.empty, 1);

    dm.brw_RFA->close();
    dm.brw_IpdList->reopen();
    EXPECT_TRUE(dm.brw_IpdList->value(0, "CF4POSTED").isNull()) << "only while brw_RFA is open";
}

} // namespace

namespace {

TEST_F(DatasetLayer, ServerPaddingIsDroppedWhatTheUserTypesIsKept)
{
    const qint64 id = addUser("PAD", "PADDED NAME   ");
    hospital.db().exec("UPDATE USERADMIN SET CREATEDDATETIME = '2026-03-15 13:05:00.000'");
    dm.qry_User->open();
    EXPECT_EQ(dm.qry_User->value("NAME").toString(), "PADDED NAME");
    EXPECT_EQ(dm.qry_User->value("CREATEDDATETIME").toDateTime(), QDateTime(QDate(2026, 3, 15), QTime(13, 5)));
    dm.qry_User->edit();
    dm.qry_User->setValue("NAME", "TYPED  ");
    EXPECT_EQ(dm.qry_User->value("NAME").toString(), "TYPED  ");
    dm.qry_User->post();
    dm.qry_User->applyUpdates();
    EXPECT_EQ(hospital.scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {id}).toString(), "TYPED  ");
}

} // namespace
