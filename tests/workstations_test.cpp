// Several workstations on one hospital: two connections interleaving their
// saves, postings, unpostings, closes and drug saves on one admission, and
// the list and the editor of one workstation used together.
#include "admin/Unposting.h"
#include "app/MainWindow.h"
#include "app/PatientList.h"
#include "data/Cf4Vitals.h"
#include "data/CompanionRow.h"
#include "data/ColumnValues.h"
#include "data/FieldRules.h"
#include "data/SummaryGuards.h"
#include "demo/DemoHospital.h"
#include "editor/RFA.h"
#include "editor/ReasonPage.h"
#include "support/OpenEditor.h"
#include "support/ScriptedMessages.h"
#include "support/Workstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::ScriptedMessages;
using kiv::test::Workstation;

namespace {

// A demo hospital shared by the interleavings, each on admissions of its own.
class Interleavings : public testing::Test {
protected:
    // Builds one demo hospital in a temporary directory for the whole suite: 120 admissions at a
    // fixed time. It then lists, ordered by ID, the admissions with an unposted summary, a
    // discharge time, no drug rows, and at least one sales detail line with SOAID 4. Each test
    // takes its admission by position in this list, so the order must stay stable.
    static void SetUpTestSuite() {
        // The directory lives on the heap until TearDownTestSuite. QTemporaryDir removes itself
        // and the database file when deleted.
        dir = new QTemporaryDir;
        file = dir->filePath("hospital.db");
        DemoOptions options;
        options.admissions = 120;
        options.now = QDateTime(QDate(2024, 3, 14), QTime(10, 30));
        createDemoHospital(file, options);
        // Each opening gets a freshly created UUID as its second argument, so this setup
        // connection and the per-test connections are given different values.
        auto db = Database::openSqlite(file, QUuid::createUuid().toString());
        QSqlQuery drafts = db->exec(
            "SELECT H.ID FROM HIS_HOSPITALRECORD H JOIN HIS_PHICCF4 S ON S.HOSPITALRECORDID = H.ID "
            "WHERE (S.CF4POSTED IS NULL OR S.CF4POSTED <> 'Y') AND H.DATETIMEDISCHARGED IS NOT "
            "NULL "
            "AND NOT EXISTS (SELECT 1 FROM HIS_PHICDRUGS D WHERE D.HOSPID = H.ID) "
            "AND EXISTS (SELECT 1 FROM HIS_SALES A JOIN HIS_SALESDETAIL L ON L.HEADERID = A.ID "
            "WHERE A.REFID = H.ID AND L.SOAID = 4) ORDER BY H.ID");
        // Every matching row's ID becomes an AdmissionId. An empty result leaves the list empty,
        // and the first test then stops at its size assertion.
        while (drafts.next())
            admissions.append(AdmissionId(drafts.value(0).toLongLong()));
    }
    static void TearDownTestSuite() { delete dir; }

    // Each test gets its own connection to the shared file. The doctor's and the admin's user IDs
    // are looked up by login once, so nameOf can turn stored IDs back into roles.
    Interleavings()
        : db(Database::openSqlite(file, QUuid::createUuid().toString())) {
        doctorId = account("DOCTOR");
        adminId = account("ADMIN");
    }

    // Returns the ID stored for the login. The shown code does not check whether a row was found.
    qint64 account(const char* login) {
        return db->scalar("SELECT ID FROM USERADMIN WHERE LOGINNAME = ?", {login}).toLongLong();
    }
    // Maps a stored user ID to a role word, so expectations compare roles rather than numbers.
    // NULL gives "-", the doctor's ID "DOCTOR", the admin's "ADMIN", and any other ID "?".
    QString nameOf(const QVariant& id) {
        if (id.isNull())
            return "-";
        return id.toLongLong() == doctorId ? "DOCTOR" : id.toLongLong() == adminId ? "ADMIN" : "?";
    }

    // The stamps, the mark, two texts and the posting flags of summary and
    // admission row, as stored.
    QString stored(AdmissionId admission) {
        // One row joins the summary to its admission, so both posting flags are read together. The
        // last column counts every summary of the admission, to catch a second row.
        QSqlQuery row = db->exec(
            "SELECT S.UPDATEDBY, S.RECORDHOLDERID, S.RECORDHOLDERNAME, S.HISTORYOFPRESENTILLNESS, "
            "S.PERTINENT_OTHERS_STATE, S.CF4POSTED, H.CF4POSTED, "
            "(SELECT COUNT(*) FROM HIS_PHICCF4 C WHERE C.HOSPITALRECORDID = H.ID) "
            "FROM HIS_PHICCF4 S JOIN HIS_HOSPITALRECORD H ON H.ID = S.HOSPITALRECORDID "
            "WHERE H.ID = ?",
            {admission.bound()});
        // An admission whose summary row is gone reads as "no summary" instead of failing.
        if (!row.next())
            return "no summary";
        // The holder's stored name is shown in parentheses only when non-empty, so a close that
        // clears the holder reads "held by -" with nothing after it.
        const QString holderName = row.value(2).toString();
        // The summary count is added only when it is not exactly 1. Example: DOCTOR saved and
        // holds as "DOCTOR NAME", the texts are "FROM DOCTOR" and "FROM ADMIN", both flags are N,
        // and there is one summary. This gives "saved by DOCTOR, held by DOCTOR (DOCTOR NAME),
        // illness FROM DOCTOR, others FROM ADMIN, posted N/N".
        return QStringLiteral("saved by %1, held by %2%3, illness %4, others %5, posted %6/%7%8")
            .arg(nameOf(row.value(0)), nameOf(row.value(1)),
                 holderName.isEmpty() ? QString() : " (" + holderName + ")",
                 row.value(3).toString(), row.value(4).toString(), row.value(5).toString(),
                 row.value(6).toString(),
                 row.value(7).toInt() == 1 ? QString() : ", summaries " + row.value(7).toString());
    }

    // The most live drug rows of one item, and the doctor's orders typed
    // in the interleavings.
    QString rows(AdmissionId admission) {
        // Counts live drug rows per INVID and keeps the largest count. IFNULL turns the NULL that
        // MAX gives over no rows into 0. Two workstations each listing an item once would give 2
        // here. Only orders whose text is exactly "FROM DOCTOR" are counted.
        return db
            ->scalar(
                "SELECT 'drug rows per item ' || IFNULL((SELECT MAX(N) FROM (SELECT COUNT(*) AS N "
                "FROM HIS_PHICDRUGS WHERE HOSPID = ? AND CANCELLED = 'N' GROUP BY INVID)), 0) "
                "|| ', orders ' || (SELECT COUNT(*) FROM HIS_DOCTORSORDER WHERE HOSPITALRECNO = ? "
                "AND DOCTORSORDER = 'FROM DOCTOR')",
                {admission.bound(), admission.bound()})
            .toString();
    }

    // What the user of a store refused because of another's posting reads.
    QString postedElsewhereText(AdmissionId admission) {
        // Rebuilds the refusal text the user should see, from the posting user's NAME and the
        // stored posting time. Both go through the same rules::dateText and rules::timeText
        // formatting as the application's message.
        QSqlQuery row =
            db->exec("SELECT U.NAME, S.CF4POSTEDDATETIME FROM HIS_PHICCF4 S "
                     "JOIN USERADMIN U ON U.ID = S.CF4POSTEDBY WHERE S.HOSPITALRECORDID = ?",
                     {admission.bound()});
        // The inner join to USERADMIN drops the row when CF4POSTEDBY is NULL or names no user.
        // This case then reads "not posted".
        if (!row.next())
            return "not posted";
        // The stored value is read through its schema type, so the time compared is the one the
        // application itself would read back.
        const QDateTime at = readAs(schema::Type::DateTime, row.value(1)).toDateTime();
        return "This clinical summary was posted on another workstation by " +
               row.value(0).toString() + " at " + rules::dateText(at.date()) + " " +
               rules::timeText(at.time()) + ". Your changes were not stored.";
    }

    // These are shared by every test of the suite. db is per test and closes with the fixture.
    static QTemporaryDir* dir;
    static QString file;
    static QList<AdmissionId> admissions;
    std::unique_ptr<Database> db;
    qint64 doctorId = 0;
    qint64 adminId = 0;
};

QTemporaryDir* Interleavings::dir = nullptr;
QString Interleavings::file;
QList<AdmissionId> Interleavings::admissions;

// A doctor's and an admin's workstation on one hospital, each with its boxes.
struct DoctorAndAdmin {
    // Members are built in declaration order, so both ScriptedMessages exist before the
    // workstations that are handed them. They are also destroyed after those workstations. The
    // structured bindings below rely on this same four-member order.
    DoctorAndAdmin(const QString& file, qint64 doctorId, qint64 adminId)
        : doctor(file, doctorBoxes, doctorId, "DOCTOR NAME"),
          admin(file, adminBoxes, adminId, "ADMIN NAME") {}
    ScriptedMessages doctorBoxes;
    ScriptedMessages adminBoxes;
    Workstation doctor;
    Workstation admin;
};

// One interleaving: the steps run on two workstations that both opened the same admission. After
// the steps come the expected stored summary, whether exactly one posted-elsewhere refusal is
// expected, and the expected drug and order counts. Those counts default to none.
struct Interleaving {
    const char* name;
    bool postedFirst; // posted by ADMIN before both open it
    // DOCTOR's and ADMIN's steps; a store refused by throwing adds its text
    // to `refused`, as do DOCTOR's error boxes.
    std::function<void(Workstation& doctor, Workstation& admin, QStringList& refused)> steps;
    QString stored;
    bool refusedAsPosted = false;
    QString rows = "drug rows per item 0, orders 0";
};

// Runs one store and turns a DatabaseError into its text in `refused`. Any other exception leaves
// the test.
void attempt(QStringList& refused, const std::function<void()>& store) {
    try {
        store();
    } catch (const DatabaseError& error) {
        refused << error.text();
    }
}

// Every case runs on its own admission with fresh workstations. Its effects are checked as stored
// through the fixture's own connection, not through either workstation.
TEST_F(Interleavings, StampsNameTheSaverAndNothingLandsInAPostedSummary) {
    const Interleaving cases[] = {
        {"save/save: each names its saver, each keeps the other's field", false,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // The doctor saves last, from a copy read before the admin's save. The expectation
             // keeps the admin's others text, so the doctor's save must leave a field it did not
             // touch as stored.
             doctor.type("HISTORYOFPRESENTILLNESS", "FROM DOCTOR");
             admin.type("PERTINENT_OTHERS_STATE", "FROM ADMIN");
             admin.save();
             doctor.save();
         },
         "saved by DOCTOR, held by DOCTOR (DOCTOR NAME), illness FROM DOCTOR, others FROM ADMIN, "
         "posted N/N"},
        {"save/post: the posting keeps what was saved before", false,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // The admin's copy was read before the doctor's save. Its posting still keeps the
             // doctor's illness text and stamps ADMIN.
             doctor.type("HISTORYOFPRESENTILLNESS", "FROM DOCTOR");
             doctor.save();
             admin.post();
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness FROM DOCTOR, others , posted Y/Y"},
        {"post/save: the stale draft is not stored", false,
         [](Workstation& doctor, Workstation& admin, QStringList& refused) {
             // The doctor typed into a draft that the admin then posted. The save must be refused
             // with the posted-elsewhere text, and the illness stays empty.
             doctor.type("HISTORYOFPRESENTILLNESS", "FROM DOCTOR");
             admin.post();
             attempt(refused, [&] { doctor.save(); });
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness , others , posted Y/Y", true},
        {"post/order: no order is added to the posted summary", false,
         [](Workstation& doctor, Workstation& admin, QStringList& refused) {
             // Adding an order to a summary posted after opening is refused, so the orders count
             // stays 0.
             admin.post();
             attempt(refused, [&] { doctor.addOrder("FROM DOCTOR"); });
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness , others , posted Y/Y", true},
        {"post/drugs: no drug record is saved into the posted summary", false,
         [](Workstation& doctor, Workstation& admin, QStringList& refused) {
             // The drugs were generated while the summary was a draft, but the save comes after
             // the posting. No drug row may be written.
             doctor.generateDrugs();
             admin.post();
             attempt(refused, [&] { doctor.saveDrugs(); });
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness , others , posted Y/Y", true},
        {"post/cancelled drug: the posted record keeps its rows", false,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // The drugs were stored before the posting, so one row per item exists. The cancel
             // returns false without throwing, and its refusal text reaches `refused` only through
             // the doctor's error box, collected after the steps.
             doctor.generateDrugs();
             EXPECT_TRUE(doctor.saveDrugs());
             admin.post();
             EXPECT_FALSE(doctor.cancelFirstDrug());
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness , others , posted Y/Y", true,
         "drug rows per item 1, orders 0"},
        {"save/order: an order of a draft is stored", false,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // The admin stores the summary row first. The doctor's order on the still unposted
             // draft is then kept.
             admin.save();
             doctor.addOrder("FROM DOCTOR");
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness , others , posted N/N", false,
         "drug rows per item 0, orders 1"},
        {"post/post: the second posting is refused", false,
         [](Workstation& doctor, Workstation& admin, QStringList& refused) {
             // The doctor's copy still shows a draft, but the admin's posting is stored. The
             // second posting is refused with the admin named.
             admin.post();
             attempt(refused, [&] { doctor.post(); });
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness , others , posted Y/Y", true},
        {"unpost/save: a save from the posted editor stamps and re-posts nothing", true,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // Both opened a posted summary. After the admin's unposting, the doctor's save stamps
             // DOCTOR as saver and holder, and both flags stay N.
             EXPECT_TRUE(admin.unpost(admin.admission, "WRONG DIAGNOSIS"));
             doctor.save();
         },
         "saved by DOCTOR, held by DOCTOR (DOCTOR NAME), illness , others , posted N/N"},
        {"post/close: the close copies the posting as stored", false,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // The close writes the stored posting flags to both rows and clears the holder, so
             // "held by -" with Y/Y is expected.
             admin.post();
             doctor.close();
         },
         "saved by ADMIN, held by -, illness , others , posted Y/Y"},
        {"unpost/close: the close copies the unposting as stored", true,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // The close after an unposting copies N to both rows, not the Y the doctor's editor
             // read when it opened.
             EXPECT_TRUE(admin.unpost(admin.admission, "WRONG DIAGNOSIS"));
             doctor.close();
         },
         "saved by ADMIN, held by -, illness , others , posted N/N"},
        {"generate-save/generate-save: each item listed once", false,
         [](Workstation& doctor, Workstation& admin, QStringList&) {
             // Both lists were generated from the same empty state. The second save must not add
             // rows for items the first already stored. The admin's later drug save leaves ADMIN
             // as saver and holder.
             doctor.generateDrugs();
             admin.generateDrugs();
             EXPECT_TRUE(doctor.saveDrugs());
             EXPECT_TRUE(admin.saveDrugs());
         },
         "saved by ADMIN, held by ADMIN (ADMIN NAME), illness , others , posted N/N", false,
         "drug rows per item 1, orders 0"},
    };
    // Each case needs an admission of its own, taken in order from the front of the list.
    ASSERT_GE(admissions.size(), qsizetype(std::size(cases)));
    // Case i uses admissions[i], because next advances once per case.
    int next = 0;
    for (const Interleaving& c : cases) {
        SCOPED_TRACE(c.name);
        const AdmissionId admission = admissions.at(next++);
        // Resets both texts and the summary's flag, and on the next line the admission's flag, so
        // each case starts as an empty unposted draft. The expected "illness , others " relies on
        // these empty texts.
        db->exec(
            "UPDATE HIS_PHICCF4 SET HISTORYOFPRESENTILLNESS = '', PERTINENT_OTHERS_STATE = '', "
            "CF4POSTED = 'N' WHERE HOSPITALRECORDID = ?",
            {admission.bound()});
        db->exec("UPDATE HIS_HOSPITALRECORD SET CF4POSTED = 'N' WHERE ID = ?", {admission.bound()});
        // Sets the names to "DOCTOR NAME" and "ADMIN NAME". These are the holder names the
        // expected strings carry and the names postedElsewhereText reads.
        db->exec("UPDATE USERADMIN SET NAME = LOGINNAME || ' NAME' WHERE ID IN (?, ?)",
                 {doctorId, adminId});
        // New workstations for every case, so no loaded copy or queued box carries over from the
        // case before.
        DoctorAndAdmin both(file, doctorId, adminId);
        auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
        // For the posted-first cases, the admin posts before either workstation opens the copy the
        // steps use.
        if (c.postedFirst) {
            admin.open(admission);
            admin.post();
        }
        // Both copies are read before any step, so every step after the first works on a copy the
        // other workstation may already have outdated.
        doctor.open(admission);
        admin.open(admission);
        QStringList refused;
        c.steps(doctor, admin, refused);
        // Refusals the rules show in their own error box.
        for (const QString& box : doctorBoxes.take())
            if (box.startsWith("error: "))
                refused << box.mid(7);
        EXPECT_EQ(stored(admission).toStdString(), c.stored.toStdString());
        // Refusals are joined with " | ". A case therefore passes only with no refusal, or exactly
        // one refusal whose text is the posted-elsewhere message.
        EXPECT_EQ(refused.join(" | ").toStdString(),
                  (c.refusedAsPosted ? postedElsewhereText(admission) : QString()).toStdString());
        EXPECT_EQ(rows(admission).toStdString(), c.rows.toStdString());
        // The admin's boxes are drained without being checked.
        adminBoxes.take();
    }
}

// Both workstations open an admission without a summary before either has
// stored the new one: the second first save joins the first's row.
TEST_F(Interleavings, TwoFirstSavesKeepOneSummary) {
    // Uses the last admission. Deleting its summary makes both workstations load with no row to
    // update.
    const AdmissionId admission = admissions.last();
    db->exec("DELETE FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?", {admission.bound()});
    DoctorAndAdmin both(file, doctorId, adminId);
    auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
    doctor.load(admission);
    admin.load(admission);
    // The doctor's save creates the row. The admin's first save, from a copy that had no row, must
    // report an update of that row, and exactly one row remains.
    EXPECT_EQ(doctor.save(), "Created successfully");
    EXPECT_EQ(admin.save(), "Updated successfully");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?",
                         {admission.bound()}),
              1);
    EXPECT_EQ(nameOf(db->scalar("SELECT UPDATEDBY FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?",
                                {admission.bound()})),
              "ADMIN");
}

// A posting from a copy read before another workstation posted and unposted
// the summary names its own poster on both rows, never the other's.
TEST_F(Interleavings, APostingFromAStaleCopyNamesItsOwnPoster) {
    // The summary is made an unposted draft whose last poster is the doctor. The doctor's copy
    // therefore carries the doctor as poster.
    const AdmissionId admission = admissions.at(admissions.size() - 2);
    db->exec("UPDATE HIS_PHICCF4 SET CF4POSTED = 'N', CF4POSTEDBY = ? WHERE HOSPITALRECORDID = ?",
             {doctorId, admission.bound()});
    db->exec("UPDATE HIS_HOSPITALRECORD SET CF4POSTED = 'N' WHERE ID = ?", {admission.bound()});
    DoctorAndAdmin both(file, doctorId, adminId);
    auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
    doctor.open(admission); // a draft last posted by DOCTOR
    admin.open(admission);
    // The admin posts and unposts after the doctor read its copy. The doctor's posting must then
    // name the doctor on both rows, not the admin who posted last.
    admin.post();
    EXPECT_TRUE(admin.unpost(admission, "WRONG DIAGNOSIS"));
    // Drains the admin's boxes from the unposting.
    adminBoxes.take();
    doctor.post();
    QSqlQuery row = db->exec("SELECT S.CF4POSTED, S.CF4POSTEDBY, H.CF4POSTED, H.CF4POSTEDBY "
                             "FROM HIS_PHICCF4 S JOIN HIS_HOSPITALRECORD H ON H.ID = "
                             "S.HOSPITALRECORDID WHERE H.ID = ?",
                             {admission.bound()});
    ASSERT_TRUE(row.next());
    const QString posted = row.value(0).toString() + " " + nameOf(row.value(1)) + ", " +
                           row.value(2).toString() + " " + nameOf(row.value(3));
    EXPECT_EQ(posted.toStdString(), "Y DOCTOR, Y DOCTOR");
}

// An unposting writes its remarks only over the posting it read: a summary
// unposted meanwhile is unposted again (the later remarks remain), one posted
// again meanwhile stays posted, and the user is told why.
TEST_F(Interleavings, AnUnpostingRefusesAPostingItDidNotSee) {
    // The doctor's name is read as stored, trimmed, so the expected box text matches whatever name
    // the user row holds.
    const AdmissionId admission = admissions.at(admissions.size() - 5);
    const QString doctorName =
        db->scalar("SELECT NAME FROM USERADMIN WHERE ID = ?", {doctorId}).toString().trimmed();
    // Unposted meanwhile: the admin's unposting runs again, and its own remarks replace the
    // doctor's. Posted again meanwhile: the unposting is refused, and the doctor's remarks and
    // posting stay.
    const struct Case {
        const char* what;
        bool postAgain;
        const char* stored;
    } cases[] = {
        {"unposted meanwhile", false, "N, LATER REMARKS"},
        {"posted again meanwhile", true, "Y, EARLIER REMARKS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh workstations per case. The same admission is reused, and each case posts it again
        // first.
        DoctorAndAdmin both(file, doctorId, adminId);
        auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
        // The admin's remarks are those of an unposting before: written all
        // the same, over the doctor's.
        db->exec("UPDATE HIS_PHICCF4 SET UNPOSTREMARKS = 'LATER REMARKS' "
                 "WHERE HOSPITALRECORDID = ?",
                 {admission.bound()});
        doctor.open(admission);
        doctor.post();
        // While the admin types the remarks, the doctor's workstation
        // unposts and, once the server's clock has moved on, posts again.
        const bool unposted = Unposting(admin.dm, adminBoxes, nullptr).run(admission, [&] {
            EXPECT_TRUE(doctor.unpost(admission, "EARLIER REMARKS"));
            doctorBoxes.take();
            if (c.postAgain) {
                // Spins until the server's time changes, so the new posting's time differs from
                // the posting the admin read.
                const QDateTime started = doctor.dm.serverNow();
                while (doctor.dm.serverNow() == started) {
                }
                doctor.reload();
                doctor.post();
            }
            return std::optional<QString>("LATER REMARKS");
        });
        // The unposting reports success only when the summary was not posted again.
        EXPECT_EQ(unposted, !c.postAgain);
        const QStringList boxes = adminBoxes.take();
        // Exactly one box in either case. When posted again it is an error naming the doctor, and
        // the time of the new posting sits between the two checked parts.
        ASSERT_EQ(boxes.size(), 1);
        if (c.postAgain) {
            EXPECT_TRUE(boxes.first().startsWith(
                "error: This clinical summary was posted again by " + doctorName + " at "))
                << boxes.first().toStdString();
            EXPECT_TRUE(boxes.first().endsWith(
                " after you chose to unpost it. It was not unposted."));
        }
        // Reads the stored flag and remarks. Example: posted again gives "Y, EARLIER REMARKS"
        // because the refused unposting wrote nothing.
        QSqlQuery row = db->exec("SELECT CF4POSTED, UNPOSTREMARKS FROM HIS_PHICCF4 "
                                 "WHERE HOSPITALRECORDID = ?",
                                 {admission.bound()});
        ASSERT_TRUE(row.next());
        EXPECT_EQ((row.value(0).toString() + ", " + row.value(1).toString()).toStdString(),
                  c.stored);
    }
}

// Two workstations start one admission's maternity record at once: the one
// that stores second merges what it typed onto the stored record, and the
// orientation's "NO" it only started with leaves the other's answer alone.
TEST_F(Interleavings, AMaternityRecordStartedTwiceKeepsTheAnswerGiven) {
    // Removes the admission's maternity row, so both workstations start a new record on load.
    const AdmissionId admission = admissions.at(admissions.size() - 6);
    db->exec("DELETE FROM HIS_PHICCF3 WHERE HOSPRECID = ?", {admission.bound()});
    DoctorAndAdmin both(file, doctorId, adminId);
    auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
    doctor.load(admission);
    admin.load(admission);
    // Each workstation stores its own copy through a CompanionRow with plain stamps.
    CompanionRow doctorsRecord(doctor.dm, *doctor.dm.qry_CF3, StampColumns::plain());
    CompanionRow adminsRecord(admin.dm, *admin.dm.qry_CF3, StampColumns::plain());
    // The doctor answers the orientation and stores first. The admin, storing second with only the
    // obstetric index set, must merge onto that row. One row with Y and G2P1 is expected, MAX
    // reading the single row's values.
    doctor.dm.qry_CF3->setValue("DEVORIENTATION", "Y");
    doctorsRecord.store(admission, doctorId);
    admin.dm.qry_CF3->setValue("OBINDEX", "G2P1");
    adminsRecord.store(admission, adminId);
    QSqlQuery row = db->exec("SELECT COUNT(*), MAX(DEVORIENTATION), MAX(OBINDEX) FROM "
                             "HIS_PHICCF3 WHERE HOSPRECID = ?",
                             {admission.bound()});
    ASSERT_TRUE(row.next());
    EXPECT_EQ((row.value(0).toString() + " row, " + row.value(1).toString() + ", " +
               row.value(2).toString())
                  .toStdString(),
              "1 row, Y, G2P1");
}

// A refused posting leaves nothing of itself to the next save of the draft:
// that save keeps what was typed and the posting another workstation left.
TEST_F(Interleavings, ASaveAfterARefusedPostingKeepsTheOtherPosting) {
    // Clears the posting and its user and time, so any poster or time found afterwards comes from
    // this test's steps.
    const AdmissionId admission = admissions.at(admissions.size() - 3);
    db->exec("UPDATE HIS_PHICCF4 SET CF4POSTED = 'N', CF4POSTEDBY = NULL, "
             "CF4POSTEDDATETIME = NULL WHERE HOSPITALRECORDID = ?",
             {admission.bound()});
    DoctorAndAdmin both(file, doctorId, adminId);
    auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
    doctor.open(admission);
    admin.open(admission);
    // The doctor's posting from a copy read before the admin posted must throw PostedElsewhere.
    // The later save must keep the admin's user and time from the unposting, and still store the
    // typed illness.
    doctor.type("HISTORYOFPRESENTILLNESS", "FROM DOCTOR");
    admin.post();
    EXPECT_THROW(doctor.post(), PostedElsewhere);
    EXPECT_TRUE(admin.unpost(admission, "WRONG DIAGNOSIS"));
    adminBoxes.take();
    doctor.save();
    QSqlQuery row = db->exec("SELECT CF4POSTED, CF4POSTEDBY, CF4POSTEDDATETIME, "
                             "HISTORYOFPRESENTILLNESS FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?",
                             {admission.bound()});
    ASSERT_TRUE(row.next());
    // Only whether a posting time is stored is compared, not its value.
    const QString posting = row.value(0).toString() + " " + nameOf(row.value(1)) + ", " +
                            (row.value(2).isNull() ? "no time" : "a time") + ", illness " +
                            row.value(3).toString();
    EXPECT_EQ(posting.toStdString(), "N ADMIN, a time, illness FROM DOCTOR");
}

// A posting kept waiting for the database while another workstation posts
// and unposts stores a time no earlier than that other posting's.
TEST_F(Interleavings, APostingKeptWaitingTakesItsTimeWhenItIsStored) {
    // The summary is unposted before both workstations read it.
    const AdmissionId admission = admissions.at(admissions.size() - 4);
    db->exec("UPDATE HIS_PHICCF4 SET CF4POSTED = 'N' WHERE HOSPITALRECORDID = ?",
             {admission.bound()});
    DoctorAndAdmin both(file, doctorId, adminId);
    auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
    doctor.open(admission);
    admin.open(admission);
    // Returns the stored posting time as ISO text with milliseconds. Both values compared are in
    // this one format, so comparing the strings compares the times.
    auto postedAt = [&] {
        return readAs(schema::Type::DateTime,
                      db->scalar("SELECT CF4POSTEDDATETIME FROM HIS_PHICCF4 WHERE "
                                 "HOSPITALRECORDID = ?",
                                 {admission.bound()}))
            .toDateTime()
            .toString(Qt::ISODateWithMs)
            .toStdString();
    };
    std::string adminPostedAt;
    // The doctor's last step before his store: meanwhile, once the server's
    // clock has moved on, the admin posts and unposts.
    SummarySave(doctor.dm).post(admission, doctor.saver, [&] {
        // Spins until the server's time changes, so the admin's posting time is later than
        // anything the doctor read before.
        const QDateTime started = admin.dm.serverNow();
        while (admin.dm.serverNow() == started) {
        }
        admin.post();
        adminPostedAt = postedAt();
        EXPECT_TRUE(admin.unpost(admission, "WRONG DIAGNOSIS"));
    });
    adminBoxes.take();
    // The doctor's stored time must not be earlier than the admin's.
    EXPECT_GE(postedAt(), adminPostedAt);
}

// Height and weight go with the summary's save: each store stamps its saver,
// the other workstation reads them back, and a refused save writes neither.
TEST_F(Interleavings, HeightAndWeightAreStoredWithTheSummary) {
    // Uses the first admission. The vitals row is keyed by the lowest summary ID of the admission,
    // and deleting it makes the doctor's save create one.
    const AdmissionId admission = admissions.first();
    DoctorAndAdmin both(file, doctorId, adminId);
    auto& [doctorBoxes, adminBoxes, doctor, admin] = both;
    db->exec("DELETE FROM KIV_CF4VITALS WHERE ID = (SELECT MIN(ID) FROM HIS_PHICCF4 WHERE "
             "HOSPITALRECORDID = ?)",
             {admission.bound()});
    // Formats the vitals row, or "none". The stamps go through nameOf, so an unset updater reads
    // "-".
    auto vitalsRow = [&] {
        QSqlQuery row = db->exec(
            "SELECT V.HEIGHT, V.WEIGHT, V.CREATEDBY, V.UPDATEDBY FROM KIV_CF4VITALS V WHERE V.ID = "
            "(SELECT MIN(ID) FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?)",
            {admission.bound()});
        if (!row.next())
            return QStringLiteral("none");
        return QStringLiteral("%1 cm, %2 kg, created by %3, updated by %4")
            .arg(row.value(0).toString(), row.value(1).toString(), nameOf(row.value(2)),
                 nameOf(row.value(3)));
    };

    // The first save creates the row: created by DOCTOR, with no updater yet.
    doctor.load(admission);
    doctor.typeVitals({"162.5", "58"});
    doctor.save();
    EXPECT_EQ(vitalsRow(), "162.5 cm, 58 kg, created by DOCTOR, updated by -");

    // The admin loads after the doctor's save and must read 162.5 and 58. Its own save then
    // updates the weight and stamps itself as updater only.
    admin.load(admission);
    EXPECT_EQ(Cf4Vitals::read(*admin.dm.database(), admission), (Cf4Vitals{"162.5", "58"}));
    admin.typeVitals({"162.5", "57.2"});
    admin.save();
    EXPECT_EQ(vitalsRow(), "162.5 cm, 57.2 kg, created by DOCTOR, updated by ADMIN");

    // The trigger aborts every update of the vitals, so the next save fails partway. It is dropped
    // right after, so later saves are not refused.
    db->exec("CREATE TRIGGER refuse BEFORE UPDATE ON KIV_CF4VITALS "
             "BEGIN SELECT RAISE(ABORT, 'vitals locked'); END");
    doctor.type("HISTORYOFPRESENTILLNESS", "NOT STORED");
    doctor.typeVitals({"170", "70"});
    QStringList refused;
    attempt(refused, [&] { doctor.save(); });
    db->exec("DROP TRIGGER refuse");
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains("vitals locked")) << refused[0].toStdString();
    EXPECT_EQ(vitalsRow(), "162.5 cm, 57.2 kg, created by DOCTOR, updated by ADMIN");
    // The illness text typed before the failing save is not stored either, so the summary's write
    // did not stay without the vitals.
    EXPECT_NE(db->scalar("SELECT HISTORYOFPRESENTILLNESS FROM HIS_PHICCF4 WHERE "
                         "HOSPITALRECORDID = ?",
                         {admission.bound()}),
              QVariant("NOT STORED"));
}

// The list and the editor of one workstation, and a second workstation, on
// the real windows.
class WorkstationWindows : public test::OpenEditor, public testing::Test {
protected:
    // Lets the list unpost, answers the remarks prompt with "WRONG CODE" without a dialog, and
    // adds user 9 "NURSE NINE", who runs the second workstation.
    WorkstationWindows() {
        window.setUnpostAllowed(true);
        window.askUnpostRemarks = [](const QString&) {
            return std::optional<QString>("WRONG CODE");
        };
        hospital.insert("USERADMIN", {{"ID", 9}, {"NAME", "NURSE NINE"}, {"CANCELLED", "N"}});
    }

    // An admission with a summary holding `summary`.
    qint64 admitWithSummary(const QString& lastName, const QVariantMap& summary) {
        // Creates an admission and a summary row holding the given fields for it.
        const qint64 admission = admit(lastName);
        QVariantMap row = summary;
        row.insert("HOSPITALRECORDID", double(admission));
        hospital.insert("HIS_PHICCF4", row);
        return admission;
    }

    // Unposts from the patient list as a user would: it lists everything, selects the admission,
    // and runs the unposting. Exactly one success box is expected.
    void unpostFromTheList(qint64 admission) {
        window.search(QString());
        ASSERT_TRUE(dm.brw_IpdList->locate("ID", admission));
        window.UnpostExecute();
        EXPECT_EQ(messages.take(),
                  QStringList{"information: Record has been unposted successfully!"});
    }

    // Runs one query bound to an admission ID through the test hospital.
    QVariant count(const QString& sql, qint64 admission) {
        return hospital.scalar(sql, {double(admission)});
    }
};

TEST_F(WorkstationWindows, UnpostingAnotherAdmissionLeavesTheOpenOneAsTyped) {
    // B is posted by user 7 while A, open in the editor, gets typed text.
    const qint64 a = admitWithSummary("ALPHA", {{"HISTORYOFPRESENTILLNESS", "A HISTORY"}});
    const qint64 b = admitWithSummary(
        "BRAVO",
        {{"HISTORYOFPRESENTILLNESS", "B HISTORY"}, {"CF4POSTED", "Y"}, {"CF4POSTEDBY", 7}});
    open(a);
    QPlainTextEdit* illness = editor.reasonPage->mmoPresentIllness;
    illness->moveCursor(QTextCursor::End);
    QTest::keyClicks(illness, " TYPED");
    // Unposting B from the list must not reload or overwrite the text typed into A's open editor.
    unpostFromTheList(b);
    EXPECT_EQ(illness->toPlainText(), "A HISTORY TYPED");

    // The expectations below show that leaving the first page stored A's typed text. Its
    // completeness warnings are drained on the next line.
    editor.cxPageControl1->setCurrentIndex(Tf_RFA::SignsAndSymptoms);
    messages.take(); // the first page's completeness warnings
    EXPECT_EQ(summary(a, "HISTORYOFPRESENTILLNESS"), "A HISTORY TYPED");
    EXPECT_EQ(summary(b, "HISTORYOFPRESENTILLNESS"), "B HISTORY");
    EXPECT_EQ(summary(b, "CF4POSTED"), "N");
    // Neither the unposting nor the page change may add a second summary row.
    for (qint64 admission : {a, b})
        EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?", admission),
                  1);
}

TEST_F(WorkstationWindows, UnpostingTheOpenAdmissionShowsItAsADraft) {
    const qint64 a = admitWithSummary(
        "ALPHA",
        {{"HISTORYOFPRESENTILLNESS", "A HISTORY"}, {"CF4POSTED", "Y"}, {"CF4POSTEDBY", 7}});
    // A posted summary opens read-only with the posting box ticked.
    open(a);
    ASSERT_FALSE(editor.reasonPage->mmoPresentIllness->isEnabled());
    ASSERT_TRUE(editor.chkPost->isChecked());
    // Unposting the open admission must turn the editor into an editable draft, with the posting
    // box unticked and usable.
    unpostFromTheList(a);
    EXPECT_TRUE(editor.reasonPage->mmoPresentIllness->isEnabled());
    EXPECT_FALSE(editor.chkPost->isChecked());
    EXPECT_TRUE(editor.chkPost->isEnabled());

    // Closing writes the draft's N to the admission row.
    editor.btnClose->click();
    EXPECT_EQ(count("SELECT CF4POSTED FROM HIS_HOSPITALRECORD WHERE ID = ?", a), "N")
        << "the close copies the draft, not the posting the editor once showed";
}

TEST_F(WorkstationWindows, ASaveIntoASummaryPostedElsewhereIsRefusedAndShowsItPosted) {
    const qint64 a = admitWithSummary("ALPHA", {{"HISTORYOFPRESENTILLNESS", "A HISTORY"}});
    open(a);
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, " TYPED");

    // A second workstation, as user 9, posts the summary while the editor still holds typed text.
    ScriptedMessages otherBoxes;
    Workstation other(hospital.file(), otherBoxes, 9, "NURSE NINE");
    other.open(AdmissionId(a));
    other.post();
    // The posting time is read back to build the exact warning text.
    const QDateTime postedAt =
        readAs(schema::Type::DateTime,
               count("SELECT CF4POSTEDDATETIME FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?", a))
            .toDateTime();

    // The save shows the empty medicine warning and then the posted-elsewhere warning. It stores
    // nothing and reloads the posted summary into the editor as read-only.
    editor.btnSave->click();
    EXPECT_EQ(
        messages.take(),
        (QStringList{"warning: No medicine record to save!",
                     "warning: This clinical summary was posted on another workstation by "
                     "NURSE NINE at " +
                         rules::dateText(postedAt.date()) + " " + rules::timeText(postedAt.time()) +
                         ". Your changes were not stored."}));
    EXPECT_EQ(summary(a, "HISTORYOFPRESENTILLNESS"), "A HISTORY");
    // UPDATEDBY still names user 9, so the refused save did not stamp the summary.
    EXPECT_EQ(summary(a, "UPDATEDBY"), 9);
    EXPECT_EQ(editor.reasonPage->mmoPresentIllness->toPlainText(), "A HISTORY");
    EXPECT_FALSE(editor.reasonPage->mmoPresentIllness->isEnabled());
    EXPECT_TRUE(editor.chkPost->isChecked());
    EXPECT_FALSE(editor.chkPost->isEnabled());
}

TEST_F(WorkstationWindows, ADrugSaveIntoASummaryPostedElsewhereIsRefusedAndShowsItPosted) {
    // One drug row is added in the editor's table before the other workstation posts.
    const qint64 a = admitWithSummary("ALPHA", {});
    open(a);
    dm.tb_Drugs->append();
    dm.tb_Drugs->setValue("GENERICDESCRIPTION", "PARACETAMOL");
    dm.tb_Drugs->setValue("DRUGCODE", "P1");
    dm.tb_Drugs->setValue("QTY", 2);
    dm.tb_Drugs->setValue("NOGENERIC", "N");
    dm.tb_Drugs->post();

    ScriptedMessages otherBoxes;
    Workstation other(hospital.file(), otherBoxes, 9, "NURSE NINE");
    other.open(AdmissionId(a));
    other.post();

    // The drug save must be refused with only the posted-elsewhere warning and no drug rows,
    // leaving user 9's stamp and the posting in place.
    editor.btnSave->click();
    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(boxes[0].startsWith("warning: This clinical summary was posted on another "
                                    "workstation by NURSE NINE at "))
        << boxes[0].toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_PHICDRUGS WHERE HOSPID = ?", a), 0);
    EXPECT_EQ(summary(a, "UPDATEDBY"), 9);
    EXPECT_TRUE(editor.chkPost->isChecked());
}

// The editor holds unsaved typed text while user 9 posts elsewhere.
TEST_F(WorkstationWindows, AResponsiblePhysicianChosenAfterAPostingElsewhereIsStoredAlone) {
    const qint64 a = admitWithSummary("ALPHA", {{"HISTORYOFPRESENTILLNESS", "A HISTORY"}});
    open(a);
    QTest::keyClicks(editor.reasonPage->mmoPresentIllness, " TYPED");
    ScriptedMessages otherBoxes;
    Workstation other(hospital.file(), otherBoxes, 9, "NURSE NINE");
    other.open(AdmissionId(a));
    other.post();

    editor.btnOverride->click();
    // The physician with data 7 must be in the list. activated is emitted by hand because
    // setCurrentIndex alone does not emit it.
    const int seven = editor.cboKIV->findData(7);
    ASSERT_GE(seven, 0);
    editor.cboKIV->setCurrentIndex(seven);
    emit editor.cboKIV->activated(seven);
    // One posted-elsewhere warning is expected. Only the physician is stored with the posting left
    // as is, and the typed illness is not.
    const QStringList boxes = messages.take();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(" | ").toStdString();
    EXPECT_TRUE(boxes[0].startsWith("warning: This clinical summary was posted on another "
                                    "workstation by NURSE NINE at "));
    EXPECT_EQ(summary(a, "KIVID"), 7);
    EXPECT_EQ(summary(a, "KIVNAME"), "DR. SEVEN");
    EXPECT_EQ(summary(a, "HISTORYOFPRESENTILLNESS"), "A HISTORY");
    EXPECT_EQ(summary(a, "CF4POSTED"), "Y");
}

TEST_F(WorkstationWindows, OverrideBringsTheEditorBackToTheFront) {
    // The stubbed override login makes another window active and processes events, as a closing
    // dialog would.
    open(admitWithSummary("ALPHA", {}));
    // The login dialog closes over the patient list, which comes to the front.
    QWidget list;
    list.show();
    editor.runOverrideLogin = [&list] {
        QApplication::setActiveWindow(&list);
        QApplication::processEvents(); // as the dialog's own loop does
    };
    editor.btnOverride->click();
    // Activation arrives as an event, so it is processed before checking that the editor is active
    // again and the physician list is enabled.
    QApplication::processEvents(); // the window system's activation arrives as an event
    EXPECT_EQ(QApplication::activeWindow(), &editor);
    EXPECT_TRUE(editor.cboKIV->isEnabled());
}

} // namespace
