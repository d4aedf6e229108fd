// The demo hospital: its logins, its particulars, and admissions that show
// every state the ward program deals with.
#include "data/DataModule.h"
#include "data/Database.h"
#include "data/Filters.h"
#include "demo/DemoCatalogue.h"
#include "demo/DemoHospital.h"
#include "demo/DemoIcd.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// A fixed moment, so dates reckoned from "now" are the same on every run.
const QDateTime demoNow(QDate(2024, 3, 14), QTime(10, 30));

// Options for a small demo of 60 admissions at the fixed moment; only the seed may vary, and it
// defaults to DemoOptions' own seed.
DemoOptions smallDemo(quint32 seed = DemoOptions().seed)
{
    DemoOptions options;
    options.admissions = 60;
    options.seed = seed;
    options.now = demoNow;
    return options;
}

std::unique_ptr<Database> open(const QString& file)
{
    // Each call passes a new UUID string as the second argument, so several openings of the same
    // file do not share it.
    return Database::openSqlite(file, QUuid::createUuid().toString());
}

// Reads every row of a query into a list of values, column by column, so tests can compare whole
// rows.
QList<QVariantList> rows(Database& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = db.exec(sql, values);
    QList<QVariantList> result;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        result << row;
    }
    return result;
}

// Hashes six tables, each read in ID order, as text with a '|' after every value, so "1","23" and
// "12","3" hash differently; equal hashes mean equal contents in those tables.
QByteArray checksum(const QString& file)
{
    const auto db = open(file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* table : {"USERADMIN", "HIS_HOSPITALRECORD", "HIS_PHICCF4", "HIS_DOCTORSORDER",
                              "HIS_SALESDETAIL", "HIS_PHICDRUGS"})
        for (const QVariantList& row :
             rows(*db, QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table)))
            for (const QVariant& value : row)
                hash.addData((value.toString() + QLatin1Char('|')).toUtf8());
    return hash.result();
}

// One small demo, built once and read by every test.
class DemoHospital : public testing::Test {
protected:
    // The demo file is built once for the whole suite; each test opens its own Database on it
    // through the db member.
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        file = dir->filePath(QStringLiteral("demo.db"));
        createDemoHospital(file, smallDemo());
    }
    // Resetting the QTemporaryDir deletes the directory and the demo file in it.
    static void TearDownTestSuite() { dir.reset(); }

    int count(const QString& sql, const QVariantList& values = {})
    {
        return db->scalar(sql, values).toInt();
    }

    static inline std::unique_ptr<QTemporaryDir> dir;
    static inline QString file;
    // Initialised each time a test object is built, which happens after SetUpTestSuite has set
    // file.
    std::unique_ptr<Database> db = open(file);
};

// Each of the four logins must exist once with its password and flags, must not be cancelled, and
// must link to an active physician only for DOCTOR.
TEST_F(DemoHospital, DemoAccountsHaveTheirDocumentedRights)
{
    struct Account {
        QString login, password, administrator, unpost, pharmacy;
        bool physician;
    };
    const Account accounts[] = {
        {"ADMIN", "ADMIN123", "Y", "Y", "N", false},
        {"DOCTOR", "DOCTOR123", "N", "Y", "N", true},
        {"NURSE", "NURSE123", "N", "N", "N", false},
        {"PHARMA", "PHARMA123", "N", "N", "Y", false},
    };
    for (const Account& a : accounts) {
        SCOPED_TRACE(a.login.toStdString());
        const auto found =
            rows(*db,
                 "SELECT U.LOGINPASSWORD, U.ADMINISTRATOR, U.UNPOSTKIV, U.PHARMACYACCESS, "
                 "U.CANCELLED, P.CANCELLED FROM USERADMIN U "
                 "LEFT JOIN HIS_PHYSICIANSLIST P ON P.ID = U.PFID WHERE U.LOGINNAME = ?",
                 {a.login});
        ASSERT_EQ(found.size(), 1);
        const QVariantList& u = found.front();
        // Columns follow the SELECT order: password, administrator, unpost, pharmacy, the user's
        // CANCELLED, then the physician's CANCELLED, which the LEFT JOIN leaves NULL, read as "",
        // when PFID matches no physician.
        EXPECT_EQ(u[0].toString(), a.password);
        EXPECT_EQ(u[1].toString(), a.administrator);
        EXPECT_EQ(u[2].toString(), a.unpost);
        EXPECT_EQ(u[3].toString(), a.pharmacy);
        EXPECT_EQ(u[4].toString(), "N");
        // A physician account points at an active physician; the others at none.
        EXPECT_EQ(u[5].toString(), a.physician ? "N" : "");
    }
    // Besides the four logins, the demo must also hold a cancelled user and a user whose UNPOSTKIV
    // is NULL.
    EXPECT_GE(count("SELECT COUNT(*) FROM USERADMIN WHERE CANCELLED = 'Y'"), 1);
    EXPECT_GE(count("SELECT COUNT(*) FROM USERADMIN WHERE UNPOSTKIV IS NULL"), 1);
}

TEST_F(DemoHospital, HospitalParticularsAreRowOne)
{
    const auto company = rows(*db, "SELECT NAME, PHICACCREDITATIONNO, NOSTREET, BARANGAY, CITY, "
                                   "PROVINCE, ZIPCODE FROM SYS_COMPANYLIST WHERE ID = 1");
    ASSERT_EQ(company.size(), 1);
    for (const QVariant& part : company.front())
        EXPECT_FALSE(part.toString().trimmed().isEmpty());
    // The accreditation number must be an H followed by exactly eight digits.
    EXPECT_TRUE(QRegularExpression("^H\\d{8}$").match(company.front()[1].toString()).hasMatch());
}

TEST_F(DemoHospital, DischargesShowEveryDisposition)
{
    // The distinct dispositions of discharged patients, in ID order, must be exactly these nine,
    // and no patient still admitted may carry a disposition.
    const auto used = rows(*db, "SELECT DISTINCT D.ID, D.NAME FROM HIS_HOSPITALRECORD H "
                                "JOIN HIS_DISPOSITION D ON D.ID = H.DISPOSITIONID "
                                "WHERE H.DATETIMEDISCHARGED IS NOT NULL ORDER BY D.ID");
    QStringList names;
    for (const QVariantList& d : used)
        names << d[1].toString();
    EXPECT_EQ(names, QStringList({"DISCHARGED", "TRANSFERRED", "HAMA", "ABSCONDED", "UNIMPROVED",
                                  "IMPROVED", "EXPIRED", "WELL BABY", "OTHERS"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD "
                    "WHERE DATETIMEDISCHARGED IS NULL AND DISPOSITIONID IS NOT NULL"),
              0);
}

TEST_F(DemoHospital, DefaultListRangeShowsAdmittedAndDischargedPatients)
{
    // The range runs from the first of the month 90 days before now to 23:59 on the last day of
    // now's month: with now at 14 March 2024, from 1 December 2023 00:00 to 31 March 2024 23:59.
    const QDate from = demoNow.date().addDays(-90);
    const QDateTime first(QDate(from.year(), from.month(), 1), QTime(0, 0));
    const QDate today = demoNow.date();
    const QDateTime last(QDate(today.year(), today.month(), today.daysInMonth()), QTime(23, 59));
    EXPECT_GT(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD WHERE CANCELLED = 'N' "
                    "AND DATETIMEADMITTED BETWEEN ? AND ? AND DATETIMEDISCHARGED IS NULL",
                    {first, last}),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD WHERE CANCELLED = 'N' "
                    "AND DATETIMEDISCHARGED BETWEEN ? AND ?",
                    {first, last}),
              0);
    // No admission or discharge may lie after now, and no discharge may fall at or before its own
    // admission.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD WHERE DATETIMEADMITTED > ? "
                    "OR DATETIMEDISCHARGED > ? OR DATETIMEDISCHARGED <= DATETIMEADMITTED",
                    {demoNow, demoNow}),
              0);
    // Hospital record numbers ascend with the admission time.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD A JOIN HIS_HOSPITALRECORD B "
                    "ON B.ID > A.ID AND B.DATETIMEADMITTED < A.DATETIMEADMITTED"),
              0);
    // Both a cancelled record and a record whose CANCELLED is NULL must exist.
    EXPECT_GE(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD WHERE CANCELLED = 'Y'"), 1);
    EXPECT_GE(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD WHERE CANCELLED IS NULL"), 1);
}

TEST_F(DemoHospital, SummariesInEveryStatePostedOnlyAfterDischarge)
{
    // Some admissions must have no summary at all, and others summaries that are unposted, either
    // "N" or NULL.
    EXPECT_GT(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD H WHERE NOT EXISTS "
                    "(SELECT 1 FROM HIS_PHICCF4 S WHERE S.HOSPITALRECORDID = H.ID)"),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM HIS_PHICCF4 WHERE CF4POSTED = 'N'"), 0);
    EXPECT_GT(count("SELECT COUNT(*) FROM HIS_PHICCF4 WHERE CF4POSTED IS NULL"), 0);
    const int posted = count("SELECT COUNT(*) FROM HIS_PHICCF4 WHERE CF4POSTED = 'Y'");
    EXPECT_GT(posted, 0);
    // Each posted summary belongs to a discharged patient, was posted after the
    // discharge, and its admission row carries the same posting.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_PHICCF4 S JOIN HIS_HOSPITALRECORD H "
                    "ON H.ID = S.HOSPITALRECORDID WHERE S.CF4POSTED = 'Y' "
                    "AND H.DATETIMEDISCHARGED < S.CF4POSTEDDATETIME AND H.CF4POSTED = 'Y' "
                    "AND H.CF4POSTEDBY = S.CF4POSTEDBY "
                    "AND H.CF4POSTEDDATETIME = S.CF4POSTEDDATETIME"),
              posted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_HOSPITALRECORD WHERE CF4POSTED = 'Y'"), posted);
    // No summary may have OBAPPLICABLE left NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM HIS_PHICCF4 WHERE OBAPPLICABLE IS NULL"), 0);
}

TEST_F(DemoHospital, PharmacyChargesReachCodedAndUncodedMedicines)
{
    // The joins shared by both counts lead from a sale line to its inventory row, description,
    // unit and generic; the coded count adds joins to the LIB_ tables by medicine code.
    const QString medicineLines = "SELECT COUNT(*) FROM HIS_SALESDETAIL L "
                                  "JOIN INV_INVENTORY I ON I.ID = L.ITEMINVID "
                                  "JOIN INV_DESCRIPTION D ON D.ID = I.INVDESCRIPTIONID "
                                  "JOIN INV_ITEMUNIT U ON U.ID = D.INVUNITID "
                                  "JOIN INV_GENERIC G ON G.ID = D.GENERICID ";
    const int coded = count(medicineLines + "JOIN LIB_MEDICINE M ON M.DRUGCODE = D.MEDICINECODE "
                                            "JOIN LIB_GENERIC LG ON LG.GENERICCODE = M.GENCODE "
                                            "JOIN LIB_UNIT LU ON LU.UNITCODE = M.UNITCODE "
                                            "WHERE L.SOAID = 4");
    // For the same SOAID, the uncoded lines are those whose description has no medicine code.
    const int uncoded = count(medicineLines + "WHERE L.SOAID = 4 AND D.MEDICINECODE IS NULL");
    EXPECT_GT(coded, 0);
    EXPECT_GT(uncoded, 0);
    // Coded plus uncoded must cover every line of that SOAID, so no line has a code that is
    // missing from the LIB_ tables or breaks an inventory join.
    EXPECT_EQ(coded + uncoded, count("SELECT COUNT(*) FROM HIS_SALESDETAIL WHERE SOAID = 4"));
    EXPECT_GT(count("SELECT COUNT(*) FROM HIS_SALESRETURNDETAIL"), 0);
}

// Every inventory row is live ("N") or cancelled ("Y"), so the manual
// entry finds its prices; the few cancelled rows are older prices of items
// that still have one live row.
TEST_F(DemoHospital, InventoryRowsAreLiveOrCancelled)
{
    const QString rowsWhere = "SELECT COUNT(*) FROM INV_DESCRIPTION D WHERE ";
    // No CANCELLED value may be NULL or anything other than "N" or "Y".
    EXPECT_EQ(count(rowsWhere + "D.CANCELLED IS NULL OR D.CANCELLED NOT IN ('N', 'Y')"), 0);
    const int cancelled = count(rowsWhere + "D.CANCELLED = 'Y'");
    EXPECT_GT(cancelled, 0);
    EXPECT_LT(cancelled, 5);
    // Each cancelled row's medicine code must have exactly one live row.
    EXPECT_EQ(count(rowsWhere +
                    "D.CANCELLED = 'Y' AND (SELECT COUNT(*) FROM INV_DESCRIPTION L "
                    "WHERE L.CANCELLED = 'N' AND L.MEDICINECODE = D.MEDICINECODE) <> 1"),
              0);

    Tdm_1 dm;
    dm.setDatabase(open(file));
    // brw_Cost reopened with the not-cancelled filter must list exactly as many rows as there are
    // live description rows.
    dm.brw_Cost->reopen(filters::notCancelled());
    EXPECT_EQ(dm.brw_Cost->rowCount(), count(rowsWhere + "D.CANCELLED = 'N'"));
    EXPECT_GT(count(rowsWhere + "D.CANCELLED = 'N' AND D.MEDICINECODE IS NOT NULL"), 0);
}

// Rebuilding with the same seed and the same fixed moment must match the suite's file; seed 7 must
// give a different hospital.
TEST_F(DemoHospital, SameSeedAndMomentGiveTheSameHospital)
{
    const QString again = dir->filePath(QStringLiteral("again.db"));
    const QString otherSeed = dir->filePath(QStringLiteral("other.db"));
    createDemoHospital(again, smallDemo());
    createDemoHospital(otherSeed, smallDemo(7));
    EXPECT_EQ(checksum(again), checksum(file));
    EXPECT_NE(checksum(otherSeed), checksum(file));
}

// A hospital built to scale carries an ICD-10 list of the full list's size:
// unique codes written as ICD-10 writes them, the demo's own codes with their
// real descriptions, a description for every code. The small demo keeps
// only its own codes.
TEST(DemoIcdList, HasTheFullListsSizeAndForm)
{
    const std::vector<demo::IcdText>& list = demo::fullIcdList();
    // The list must hold between 13000 and 15000 entries.
    EXPECT_GT(list.size(), 13000u);
    EXPECT_LT(list.size(), 15000u);
    // A code is a capital letter and two digits, optionally followed by a dot and one digit, as in
    // A09 or A09.0.
    const QRegularExpression form(QStringLiteral("^[A-Z][0-9]{2}(\\.[0-9])?$"));
    QHash<QString, QString> codes;
    for (const demo::IcdText& icd : list) {
        EXPECT_TRUE(form.match(icd.code).hasMatch()) << icd.code.toStdString();
        EXPECT_FALSE(icd.description.trimmed().isEmpty()) << icd.code.toStdString();
        EXPECT_LE(icd.description.size(), 255) << icd.code.toStdString();
        codes.insert(icd.code, icd.description);
    }
    // The hash keeps one entry per code, so equal sizes mean no code appears twice in the list.
    EXPECT_EQ(size_t(codes.size()), list.size());
    // Each of the demo's own codes must appear in the full list with the same description.
    for (const demo::IcdCode& icd : demo::icdCodes())
        EXPECT_EQ(codes.value(QString::fromLatin1(icd.code)), QString::fromLatin1(icd.description));
}

TEST_F(DemoHospital, KeepsOnlyItsOwnIcdCodes)
{
    // The small demo's HIS_ICDCODE holds exactly as many rows as demo::icdCodes() has entries.
    EXPECT_EQ(size_t(count(QStringLiteral("SELECT COUNT(*) FROM HIS_ICDCODE"))), demo::icdCodes().size());
}

// createDemoHospital must throw a DemoError for an existing file and for a path it cannot create,
// must leave no file behind, and must keep the existing file's bytes.
TEST(DemoHospitalFile, RefusesAnExistingFileAndLeavesNothingWhenItCannotWrite)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("hospital.db"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    // No new file can be created under /proc, so this path cannot be written.
    const QString unwritable = QStringLiteral("/proc/kiv/demo.db");
    for (const QString& target : {existing, unwritable}) {
        SCOPED_TRACE(target.toStdString());
        try {
            createDemoHospital(target, smallDemo());
            ADD_FAILURE() << "no error";
        } catch (const DemoError& error) {
            EXPECT_TRUE(
                QString::fromUtf8(error.what())
                    .startsWith(
                        QStringLiteral("Cannot create the demo hospital \"%1\": ").arg(target)));
        }
    }
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    // The directory must still hold only the existing file, so a failed build has left no file of
    // its own there.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"hospital.db"});
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
}

} // namespace
