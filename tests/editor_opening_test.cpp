// Opening an admission for the editor and saving its clinical summary, below
// the window: which rows are loaded or started, what a save stores and what
// a refused save leaves behind.
#include "data/ColumnValues.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "editor/AdmissionOpening.h"
#include "editor/SummarySave.h"
#include "support/QtPrinters.h"
#include "support/TestHospital.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::TestHospital;

namespace {

// Each test gets a new hospital file with its company row, and an uncancelled admission named
// CRUZ. A random connection name keeps one test's connection from clashing with another's.
class EditorOpening : public testing::Test {
protected:
    EditorOpening()
    {
        hospital.addCompany();
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
        admission = AdmissionId(hospital.insert("HIS_HOSPITALRECORD",
                                                {{"LASTNAME", "CRUZ"}, {"CANCELLED", "N"}}));
    }

    // Links a new summary row to the fixture's admission and returns the inserted row's id.
    qint64 addSummary(const QVariantMap& columns = {})
    {
        QVariantMap row = columns;
        row["HOSPITALRECORDID"] = double(admission.value());
        return hospital.insert("HIS_PHICCF4", row);
    }

    // Loads the admission and then its summary through a single opening, which leaves the data
    // module's queries open for the test to inspect.
    void open()
    {
        AdmissionOpening opening(dm);
        opening.loadAdmission(admission);
        opening.loadSummary(admission);
    }

    // Runs a save as the saver below, with an empty callback, and returns the outcome text.
    QString save()
    {
        return SummarySave(dm).run(admission, saver, [] {});
    }

    // Every test that calls this keeps at most one summary row, so the unfiltered SELECT reads
    // that row.
    QVariant stored(const QString& column)
    {
        return hospital.scalar(QStringLiteral("SELECT %1 FROM HIS_PHICCF4").arg(column));
    }

    TestHospital hospital;
    Tdm_1 dm;
    AdmissionId admission;
    // User 7 is stored as the creator, the updater and the record holder, so the same value shows
    // up in several columns.
    Saver saver{7, "DR. SEVEN", "10.0.0.7"};
};

// With no stored summary, opening starts new rows but stores nothing. The first save creates the
// summary, and the second updates that same row.
TEST_F(EditorOpening, WithoutASummaryNewRowsAreStartedAndTheFirstSaveStoresTheSummary)
{
    open();
    EXPECT_EQ(dm.qry_RFA->rowStatus(0), Dataset::RowStatus::Inserted);
    EXPECT_EQ(dm.qry_RFA->text("OBAPPLICABLE"), "Y");
    for (EditableQuery* companion : {dm.qry_DisSum, dm.qry_OB, dm.qry_MedAbs, dm.qry_PCR, dm.qry_CF3})
        EXPECT_EQ(companion->state(), Dataset::State::Insert) << companion->name().toStdString();
    EXPECT_EQ(dm.qry_CF3->text("DEVORIENTATION"), "N");
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4").toInt(), 0) << "nothing before the save";

    dm.qry_HospRec->setValue("CHIEFCOMPLAINT", "FEVER");
    // Two seconds of slack, so the stored creation time can be compared against a moment before
    // the save.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    EXPECT_EQ(save(), "Created successfully");
    EXPECT_EQ(stored("CREATEDBY").toInt(), 7);
    EXPECT_GE(readAs(schema::Type::DateTime, stored("CREATEDDATETIME")).toDateTime(), before);
    EXPECT_EQ(stored("HOSPITALRECORDID").toLongLong(), admission.value());
    EXPECT_EQ(stored("OBAPPLICABLE").toString(), "Y");
    EXPECT_EQ(stored("RECORDHOLDERID").toInt(), 7);
    EXPECT_EQ(stored("RECORDHOLDERNAME").toString(), "DR. SEVEN");
    EXPECT_EQ(stored("RECORDHOLDERIP").toString(), "10.0.0.7");
    // The holder time and the creation time are the same single timestamp.
    EXPECT_EQ(stored("RECORDHOLDERTIME"), stored("CREATEDDATETIME"));
    EXPECT_EQ(hospital.scalar("SELECT CHIEFCOMPLAINT FROM HIS_HOSPITALRECORD").toString(), "FEVER");
    EXPECT_EQ(dm.qry_RFA->state(), Dataset::State::Edit) << "read back for editing";
    EXPECT_EQ(dm.qry_HospRec->state(), Dataset::State::Edit);

    // A value set on SYSTOLIC in the query is expected to reach the SYSTOLICBP column.
    dm.qry_RFA->setValue("SYSTOLIC", "120");
    EXPECT_EQ(save(), "Updated successfully");
    EXPECT_EQ(stored("UPDATEDBY").toInt(), 7);
    EXPECT_EQ(stored("SYSTOLICBP").toString(), "120") << "the copy the printout reads";
    // The update leaves still only one summary row.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4").toInt(), 1);
}

// There are two summaries and only a discharge summary: the lower id is opened, the stored
// discharge summary is edited, and the OB history starts as new.
TEST_F(EditorOpening, TheSummaryWithTheLowerIdIsOpened)
{
    const qint64 first = addSummary({{"HISTORYOFPRESENTILLNESS", "FIRST"}});
    addSummary({{"HISTORYOFPRESENTILLNESS", "SECOND"}});
    hospital.insert("HIS_PHICDISCHARGESUMMARY", {{"HOSPRECID", admission.value()}});
    open();
    EXPECT_EQ(dm.qry_RFA->value("ID").toLongLong(), first);
    EXPECT_EQ(dm.qry_RFA->text("HISTORYOFPRESENTILLNESS"), "FIRST");
    EXPECT_EQ(dm.qry_DisSum->state(), Dataset::State::Edit) << "the stored discharge summary";
    EXPECT_EQ(dm.qry_OB->state(), Dataset::State::Insert) << "a new OB history";
}

TEST_F(EditorOpening, AnotherUsersFreshMarkOnAnUnpostedSummaryIsReported)
{
    // A mark is reported only when all of these hold: it belongs to another user, it was set 1
    // hour ago rather than 13, and the summary is not posted, whether CF4POSTED is "N" or null.
    struct Case {
        const char* what;
        qint64 holder;
        int hoursAgo;
        QVariant posted;
        bool reported;
    };
    const Case cases[] = {
        {"another user an hour ago", 9, 1, "N", true},
        {"another user, posted state empty", 9, 1, QVariant(), true},
        {"another user 13 hours ago", 9, 13, "N", false},
        {"the same user", 7, 1, "N", false},
        {"posted", 9, 1, "Y", false},
    };
    const qint64 summary = addSummary();
    for (const Case& c : cases) {
        // Every case rewrites the same summary row, so no case depends on the one before it.
        hospital.db().exec("UPDATE HIS_PHICCF4 SET RECORDHOLDERID = ?, RECORDHOLDERNAME = 'NURSE NINE', "
                           "RECORDHOLDERIP = '10.0.0.9', RECORDHOLDERTIME = ?, CF4POSTED = ? WHERE ID = ?",
                           {c.holder, QDateTime::currentDateTime().addSecs(-3600 * c.hoursAgo), c.posted,
                            summary});
        // Asked on behalf of user 7. When a mark is reported, it comes with the holder's name and
        // address.
        const auto holder = AdmissionOpening(dm).heldElsewhere(admission, 7);
        ASSERT_EQ(holder.has_value(), c.reported) << c.what;
        if (holder) {
            EXPECT_EQ(holder->name, "NURSE NINE");
            EXPECT_EQ(holder->address, "10.0.0.9");
        }
    }
}

// The summary and the admission row are stored together: a refused
// admission row stores neither, and everything typed stays for another try.
TEST_F(EditorOpening, ARefusedSaveStoresNothingAndKeepsTheEdits)
{
    open();
    // The trigger aborts any update of the admission row, so the admission half of the save fails.
    hospital.db().exec("CREATE TRIGGER refuse BEFORE UPDATE ON HIS_HOSPITALRECORD "
                       "BEGIN SELECT RAISE(ABORT, 'admission row locked'); END");
    dm.qry_HospRec->setValue("CHIEFCOMPLAINT", "COUGH");
    dm.qry_RFA->setValue("HISTORYOFPRESENTILLNESS", "THREE DAYS");
    try {
        // The save must throw a DatabaseError carrying the trigger's message.
        save();
        FAIL() << "the refusal must be reported";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().contains("admission row locked")) << error.text().toStdString();
    }
    // The summary insert did not survive the failed admission update.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4").toInt(), 0);
    EXPECT_EQ(dm.qry_RFA->text("HISTORYOFPRESENTILLNESS"), "THREE DAYS");
    EXPECT_EQ(dm.qry_HospRec->text("CHIEFCOMPLAINT"), "COUGH");
    EXPECT_FALSE(dm.qry_PatRec->hasPendingChanges()) << "no posting copy waits for another save";

    // Once the trigger is dropped, the same edits save without being typed again.
    hospital.db().exec("DROP TRIGGER refuse");
    EXPECT_EQ(save(), "Created successfully");
    EXPECT_EQ(stored("HISTORYOFPRESENTILLNESS").toString(), "THREE DAYS");
    EXPECT_EQ(hospital.scalar("SELECT CHIEFCOMPLAINT FROM HIS_HOSPITALRECORD").toString(), "COUGH");
}

// Releasing the mark empties all four holder columns. Copying the posting state writes CF4POSTED
// and CF4POSTEDBY from the summary onto the admission row.
TEST_F(EditorOpening, ClosingEmptiesTheMarkAndCopiesThePostingState)
{
    addSummary({{"RECORDHOLDERID", 7}, {"RECORDHOLDERNAME", "DR. SEVEN"}, {"RECORDHOLDERIP", "10.0.0.7"},
                {"RECORDHOLDERTIME", QDateTime::currentDateTime()}, {"CF4POSTED", "Y"}, {"CF4POSTEDBY", 7}});
    open();
    SummarySave close(dm);
    close.releaseMark(admission);
    close.copyPosting(admission);
    for (const char* column : {"RECORDHOLDERID", "RECORDHOLDERNAME", "RECORDHOLDERIP", "RECORDHOLDERTIME"})
        EXPECT_TRUE(stored(column).isNull()) << column;
    EXPECT_EQ(hospital.scalar("SELECT CF4POSTED FROM HIS_HOSPITALRECORD").toString(), "Y");
    EXPECT_EQ(hospital.scalar("SELECT CF4POSTEDBY FROM HIS_HOSPITALRECORD").toInt(), 7);
}

} // namespace
