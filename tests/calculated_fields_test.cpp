// The calculated fields as the list, the editor and the printouts read them.
#include "data/DataModule.h"
#include "support/TestHospital.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::TestHospital;

namespace {

// Each fixture gets a hospital with one company and a DataModule whose queries read that
// hospital's SQLite file.
class CalculatedFields : public testing::Test {
protected:
    CalculatedFields()
    {
        hospital.addCompany();
        // A fresh UUID as the connection name keeps each fixture's database connection separate
        // from every other.
        dm.setDatabase(Database::openSqlite(hospital.file(), QUuid::createUuid().toString()));
    }

    // Opens `query` on the one admission and returns its first row's fields.
    QVariantMap admissionRow(Query* query, const QVariantMap& columns)
    {
        // Every call inserts a new admission, so each case reads a row of its own and no earlier
        // case's data.
        const qint64 id = hospital.insert("HIS_HOSPITALRECORD", columns);
        query->close();
        // qry_HospRec aliases the admission table as H, while the other queries passed here alias
        // it as D, so the filter must use the matching alias.
        query->setFilter({query == dm.qry_HospRec ? QStringLiteral("WHERE H.ID = ?")
                                                  : QStringLiteral("WHERE D.ID = ?"),
                          {id}});
        query->open();
        return rowOf(*query);
    }

    // Copies every field of the dataset's current row, calculated fields included, into a map
    // keyed by field name.
    static QVariantMap rowOf(const Dataset& dataset)
    {
        QVariantMap row;
        for (const QString& field : dataset.fieldNames())
            row[field] = dataset.value(field);
        return row;
    }

    TestHospital hospital;
    Tdm_1 dm;
};

// Every timestamp falls on 15 March 2026, so only the hour and minute vary between cases.
const QDateTime at(int h, int m) { return QDateTime(QDate(2026, 3, 15), QTime(h, m)); }

TEST_F(CalculatedFields, AdmissionList)
{
    struct Case {
        const char* what;
        QVariantMap columns;
        QVariantMap expected;
    };
    // Case one: DISPOSITIONID 2 reads "TRANSFFERED" without any HIS_DISPOSITION row, a blank
    // TRANSREASON marks TRANSNO, and the discharge date prints as "03/15/2026". Case two: the
    // missing middle name leaves a trailing space, the empty barangay keeps its place between
    // commas, disposition 12 reads empty, and a row with no discharge reads "STILL ADMITTED".
    const Case cases[] = {
        {"discharged with a disposition",
         {{"LASTNAME", "DELA CRUZ"}, {"FIRSTNAME", "JUAN"}, {"MIDDLENAME", "SANTOS"},
          {"DISPOSITIONID", 2}, {"NOSTREET", "12 RIZAL ST"}, {"BARANGAY", "POBLACION"},
          {"CITY", "TAGUM"}, {"PROVINCE", "DAVAO DEL NORTE"}, {"ZIPCODE", "8100"},
          {"DATETIMEADMITTED", at(13, 5)}, {"DATETIMEDISCHARGED", at(23, 59)}, {"TRANSREASON", "  "}},
         {{"PATNAME", "DELA CRUZ, JUAN SANTOS"}, {"DISPOSITION", "TRANSFFERED"},
          {"ADRESS", "12 RIZAL ST, POBLACION, TAGUM, DAVAO DEL NORTE, 8100"},
          {"TRANSNO", "P"}, {"TRANSYES", QVariant()}, {"MEDABSDISCHARGE", "03/15/2026"},
          {"DATE", QDate(2026, 3, 15)}, {"ADMITTED", QDate(2026, 3, 15)}}},
        {"still admitted, blank barangay, referred, unknown disposition",
         {{"LASTNAME", "REYES"}, {"FIRSTNAME", "ANA"}, {"NOSTREET", "PUROK 3"}, {"BARANGAY", ""},
          {"CITY", "PANABO"}, {"PROVINCE", "DAVAO"}, {"ZIPCODE", "8105"}, {"DISPOSITIONID", 12},
          {"TRANSREASON", "FOR CT SCAN"}, {"DATETIMEADMITTED", at(0, 30)}},
         {{"PATNAME", "REYES, ANA "}, {"DISPOSITION", ""}, {"ADRESS", "PUROK 3, , PANABO, DAVAO, 8105"},
          {"TRANSYES", "P"}, {"TRANSNO", QVariant()}, {"MEDABSDISCHARGE", "STILL ADMITTED"},
          {"DATE", QVariant()}}},
    };
    for (const Case& c : cases) {
        const QVariantMap row = admissionRow(dm.brw_IpdList, c.columns);
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            const QVariant got = row.value(it.key());
            // An expected null accepts either a null or an empty string, because the test does not
            // pin down which of the two a calculated field yields when it is blank.
            if (it.value().isNull())
                EXPECT_TRUE(got.isNull() || got.toString().isEmpty()) << c.what << " " << it.key().toStdString();
            else
                EXPECT_EQ(got, it.value()) << c.what << " " << it.key().toStdString() << " = "
                                           << got.toString().toStdString();
        }
    }
}

TEST_F(CalculatedFields, PatientPrintFields)
{
    // The print marks come from the disposition's name, so these rows supply the names IMPROVED,
    // EXPIRED and OTHERS for IDs 6, 7 and 9.
    hospital.insert("HIS_DISPOSITION", {{"ID", 6}, {"NAME", "IMPROVED"}});
    hospital.insert("HIS_DISPOSITION", {{"ID", 7}, {"NAME", "EXPIRED"}});
    hospital.insert("HIS_DISPOSITION", {{"ID", 9}, {"NAME", "OTHERS"}});
    struct Case {
        const char* what;
        QVariantMap columns;
        QVariantMap expected;
    };
    // Admitted at 13:05 on 03/15/2026, the digits are M 0 3, D 1 5, Y 2…6, H 0 1, MIN 0 5 plus the
    // PM mark. Discharged at 00:30 on 03/20, the hour prints as 12 (1, 2) with the AM mark and
    // DISD2 is 0. An EXPIRED disposition with no discharge marks nothing.
    const Case cases[] = {
        {"13:05 admission, discharged improved at 00:30",
         {{"MIDDLENAME", "SANTOS"}, {"SEX", "MALE"}, {"DATETIMEADMITTED", at(13, 5)},
          {"DATETIMEDISCHARGED", QDateTime(QDate(2026, 3, 20), QTime(0, 30))}, {"DISPOSITIONID", 6}},
         {{"MI", "S."}, {"SEXM", "P"}, {"SEXF", ""}, {"ADMM1", 0}, {"ADMM2", 3}, {"ADMD1", 1},
          {"ADMD2", 5}, {"ADMY1", 2}, {"ADMY4", 6}, {"ADMH1", 0}, {"ADMH2", 1}, {"ADMMIN1", 0},
          {"ADMMIN2", 5}, {"ADMPM", "P"}, {"ADMAM", QVariant()}, {"ADMTIMEPM", "01:05 PM"},
          {"ADMTIME", QVariant()}, {"DISH1", 1}, {"DISH2", 2}, {"DISAM", "P"}, {"DISTIME", "12:30 AM"},
          {"DISD2", 0}, {"IMPROVED", "P"}, {"EXPIRED", QVariant()}, {"TRANSNO", "P"}}},
        {"still admitted with a disposition recorded",
         {{"MIDDLENAME", " "}, {"SEX", "FEMALE"}, {"DATETIMEADMITTED", at(9, 0)}, {"DISPOSITIONID", 7}},
         {{"MI", QVariant()}, {"SEXF", "P"}, {"SEXM", ""}, {"ADMAM", "P"}, {"ADMTIME", "09:00 AM"},
          {"EXPIRED", QVariant()}, {"DISM1", QVariant()}, {"DISPM", QVariant()}}},
        {"another disposition name sets no mark",
         {{"DATETIMEADMITTED", at(9, 0)}, {"DATETIMEDISCHARGED", at(15, 0)}, {"DISPOSITIONID", 9}},
         {{"IMPROVED", QVariant()}, {"HAMA", QVariant()}, {"EXPIRED", QVariant()}, {"DISPM", "P"}}},
    };
    for (const Case& c : cases) {
        const QVariantMap row = admissionRow(dm.brw_Patient, c.columns);
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it) {
            const QVariant got = row.value(it.key());
            if (it.value().isNull())
                EXPECT_TRUE(got.isNull()) << c.what << " " << it.key().toStdString();
            else
                EXPECT_EQ(got.toString(), it.value().toString()) << c.what << " " << it.key().toStdString();
        }
    }
}

// The company address is upper-cased, skips empty or missing parts but keeps a trailing ", " for a
// blank province, and leaves out the zip code. The ACC1..ACC9 fields hold the first nine
// characters of the accreditation number, one per field, and are null past its end.
TEST_F(CalculatedFields, HospitalAddressAndAccreditationDigits)
{
    struct Case {
        QVariantMap columns;
        QString address;
        QString accreditation; // ACC1..ACC9 joined, "_" for empty
    };
    const Case cases[] = {
        {{{"NOSTREET", "Km 5 National Hwy"}, {"BARANGAY", ""}, {"CITY", "Tagum City"},
          {"PROVINCE", "Davao del Norte"}, {"ZIPCODE", "8100"}, {"PHICACCREDITATIONNO", "H92012345678"}},
         "KM 5 NATIONAL HWY, TAGUM CITY, DAVAO DEL NORTE", "H92012345"},
        {{{"NOSTREET", "Ma\u00f1ana St"}, {"BARANGAY", "Poblacion"}, {"CITY", "Panabo"},
          {"PROVINCE", "  "}, {"PHICACCREDITATIONNO", "H9201"}},
         "MA\u00f1ANA ST, POBLACION, PANABO, ", "H9201____"},
        {{{"CITY", "Davao"}}, "DAVAO, ", "_________"},
    };
    for (const Case& c : cases) {
        // The company table is cleared each round so brw_HCI reads only this case's row after it
        // is reopened.
        hospital.db().exec("DELETE FROM SYS_COMPANYLIST");
        hospital.insert("SYS_COMPANYLIST", c.columns);
        dm.brw_HCI->reopen();
        // text() gives the trimmed address, while value() keeps the trailing ", " left by a blank
        // province.
        EXPECT_EQ(dm.brw_HCI->text("ADDRESS"), c.address.trimmed());
        EXPECT_EQ(dm.brw_HCI->value("ADDRESS").toString(), c.address);
        QString digits;
        for (int i = 1; i <= 9; ++i) {
            const QVariant v = dm.brw_HCI->value(QStringLiteral("ACC%1").arg(i));
            digits += v.isNull() ? QStringLiteral("_") : v.toString();
        }
        EXPECT_EQ(digits, c.accreditation);
    }
}

TEST_F(CalculatedFields, AdmissionRowUserAndSummary)
{
    const QVariantMap hosp = admissionRow(dm.qry_HospRec, {{"NOSTREET", "1 A ST"}, {"BARANGAY", "B"},
                                                           {"CITY", "C"}, {"PROVINCE", ""}, {"SEX", "FEMALE"}});
    // Unlike the company address, the admission address keeps an empty province as a trailing ",
    // ", and GENDER is the first letter of SEX.
    EXPECT_EQ(hosp["ADDRESS"], "1 A ST, B, C, ");
    EXPECT_EQ(hosp["GENDER"], "F");

    const qint64 doctor = hospital.insert("USERADMIN", {{"NAME", "DR. A"}, {"PFID", 4}});
    hospital.insert("USERADMIN", {{"NAME", "ZERO"}, {"PFID", 0}});
    hospital.insert("USERADMIN", {{"NAME", "NULL"}});
    // The user list is opened before the discharge summaries because CREATEDBYNAME is taken from
    // the users already loaded. Only a PFID that is non-zero counts as a doctor; 0 and null do
    // not.
    dm.qry_User->open();
    QMap<QString, bool> isDoctor;
    for (int row = 0; row < dm.qry_User->rowCount(); ++row)
        isDoctor[dm.qry_User->value(row, "NAME").toString()] = dm.qry_User->value(row, "ISDOCTOR").toBool();
    EXPECT_EQ(isDoctor, (QMap<QString, bool>{{"DR. A", true}, {"ZERO", false}, {"NULL", false}}));

    hospital.insert("HIS_PHICDISCHARGESUMMARY", {{"HOSPRECID", 1}, {"CREATEDBYID", doctor}});
    hospital.insert("HIS_PHICDISCHARGESUMMARY", {{"HOSPRECID", 2}, {"CREATEDBYID", 999}});
    dm.qry_DisSum->open();
    EXPECT_EQ(dm.qry_DisSum->value(0, "CREATEDBYNAME").toString(), "DR. A");
    // CREATEDBYID 999 matches no loaded user, so the name stays null rather than failing.
    EXPECT_TRUE(dm.qry_DisSum->value(1, "CREATEDBYNAME").isNull()) << "user not loaded";

    hospital.insert("HIS_PHICCF4", {{"OBAPPLICABLE", "Y"}});
    hospital.insert("HIS_PHICCF4", {{"OBAPPLICABLE", "N"}});
    dm.qry_RFA->open();
    // OBAPPLICABLE "Y" marks OBGYN_NAY with "P", and "N" leaves it null.
    EXPECT_EQ(dm.qry_RFA->value(0, "OBGYN_NAY").toString(), "P");
    EXPECT_TRUE(dm.qry_RFA->value(1, "OBGYN_NAY").isNull());

    hospital.insert("HIS_PHICMEDABSTRACT", {{"CREATEDDATETIME", at(8, 0)}});
    hospital.insert("HIS_PHICMEDABSTRACT", {{"HOSPRECID", 5}});
    dm.qry_MedAbs->open();
    EXPECT_EQ(dm.qry_MedAbs->value(0, "DATE").toDate(), QDate(2026, 3, 15));
    // An abstract with no CREATEDDATETIME takes today's date, so this check depends on the clock
    // of the machine running it.
    EXPECT_EQ(dm.qry_MedAbs->value(1, "DATE").toDate(), QDate::currentDate()) << "a new abstract takes the server's date";
}

TEST_F(CalculatedFields, DrugRecordTexts)
{
    // TOTAL is set directly and not derived from QTY × COST. Case two reads Php 12,500.00 for 10 ×
    // 1,250, with thousands separators. DQTY keeps the form as typed ("vial"), while TOTALCOST and
    // DOSAGEDESC upper-case it.
    struct Case {
        double qty, total, cost;
        const char* form;
        const char* dosage;
        QString dqty, totalCost, dosageDesc;
    };
    const Case cases[] = {
        {2.5, 7.5, 3, "TABLET", "500 mg", "2.5 TABLET(s)", "Php 7.50 (P3.00 X 2.5 TABLET(S))",
         "2.5 TABLET(S), 500 MG, TID, ORAL"},
        {10, 12500, 1250, "vial", "1 g", "10 vial(s)", "Php 12,500.00 (P1,250.00 X 10 VIAL(S))",
         "10 VIAL(S), 1 G, TID, ORAL"},
    };
    // The table is opened once; each case appends and posts a new row, then reads the texts of
    // that current row.
    dm.tb_Drugs->open();
    for (const Case& c : cases) {
        dm.tb_Drugs->append();
        dm.tb_Drugs->setValue("QTY", c.qty);
        dm.tb_Drugs->setValue("TOTAL", c.total);
        dm.tb_Drugs->setValue("COST", c.cost);
        dm.tb_Drugs->setValue("FORMDESCRIPTION", c.form);
        dm.tb_Drugs->setValue("DOSAGE", c.dosage);
        dm.tb_Drugs->setValue("FREQ", "tid");
        dm.tb_Drugs->setValue("ROUTE", "Oral");
        dm.tb_Drugs->post();
        EXPECT_EQ(dm.tb_Drugs->text("DQTY"), c.dqty);
        EXPECT_EQ(dm.tb_Drugs->text("TOTALCOST"), c.totalCost);
        EXPECT_EQ(dm.tb_Drugs->text("DOSAGEDESC"), c.dosageDesc);
    }
}

} // namespace
