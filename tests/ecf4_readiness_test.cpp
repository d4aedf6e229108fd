// The readiness check of a CF4, whose rules the export refuses by: the
// clean admission passes, and each fault alone gives exactly its finding
// (refusing the export) or note (never refusing it).
#include "claims/Cf4Case.h"
#include "claims/Cf4Readiness.h"
#include "support/ClaimFixture.h"
#include "support/TestHospital.h"

#include <gtest/gtest.h>
#include <optional>

namespace kiv {

// gtest uses this to print a Cf4Finding in failure messages. It sits in namespace kiv so
// argument-dependent lookup finds it.
void PrintTo(const Cf4Finding& finding, std::ostream* os) {
    *os << finding.line().toStdString();
}

namespace {

using test::ClaimFixture;

constexpr auto note = Cf4Finding::Kind::Note;
const QString claimId = QStringLiteral("202603100001");

// Reads one admission's claim data and checks it as of 2026-03-10. With no claim given, the
// claim-number rule gives no finding: the blood-pressure and no-medicine tests expect none for it.
// A blank claim such as " " is reported as missing.
QList<Cf4Finding> findingsOf(test::TestHospital& hospital, qint64 admission,
                             const std::optional<QString>& claim = std::nullopt) {
    ClaimData data;
    data.read(&hospital.db(), ClaimScope::one(AdmissionId(admission)));
    const Cf4Case* c = data.caseOf(AdmissionId(admission));
    // A missing case is recorded, and an empty list returned, so the test goes on instead of
    // dereferencing null.
    EXPECT_NE(c, nullptr);
    return c ? Cf4Readiness(QDate(2026, 3, 10), claim).check(*c) : QList<Cf4Finding>{};
}

// The fixture without its uncoded drug: nothing to report at all.
void removeUncodedDrug(test::TestHospital& hospital, qint64 admission) {
    // The fixture's drug with DRUGCODE '0' is the uncoded VITAMIN B COMPLEX. Deleting it leaves an
    // admission with no finding at all, so each fault below stands alone.
    hospital.db().exec("DELETE FROM HIS_PHICDRUGS WHERE HOSPID = ? AND DRUGCODE = '0'",
                       {admission});
}

TEST(Ecf4Readiness, TheCleanAdmissionHasNoFindingAndTheUncodedDrugANote) {
    test::TestHospital hospital;
    ClaimFixture fixture(hospital);
    const AdmissionId id(fixture.admission);
    const QList<Cf4Finding> uncoded{
        {id, "Drugs and Medicine", "VITAMIN B COMPLEX",
         "sent by its description: it has no insurer's drug code", note}};
    // Even with a valid claim number, the uncoded drug yields its note.
    EXPECT_EQ(findingsOf(hospital, fixture.admission, claimId), uncoded);
    removeUncodedDrug(hospital, fixture.admission);
    EXPECT_EQ(findingsOf(hospital, fixture.admission, claimId), QList<Cf4Finding>{});
}

// One rule a case: each fault alone gives exactly its finding or note.
TEST(Ecf4Readiness, EachFaultItsFinding) {
    // Each case is one fault, made by SQL on a clean fixture, and the single finding or note it
    // must produce.
    struct Case {
        const char* fault;
        QStringList sql; // each run with the admission's id bound to its "?", if any
        QString page;
        QString field;
        QString text;
        Cf4Finding::Kind kind = Cf4Finding::Kind::Finding;
        // " " stands for a missing claim number; "2026031000011", at 13 characters, draws a note
        // but no refusal.
        QString claim = claimId;
    } cases[] = {
        {"chief complaint NA",
         {"UPDATE HIS_HOSPITALRECORD SET CHIEFCOMPLAINT = ' n/a ' WHERE ID = ?"},
         "Reason for Admission",
         "Chief Complaint",
         "reads \"n/a\", which the insurer does not accept"},
        {"chief complaint N. A.",
         {"UPDATE HIS_HOSPITALRECORD SET CHIEFCOMPLAINT = 'N. A.' WHERE ID = ?"},
         "Reason for Admission",
         "Chief Complaint",
         "reads \"N. A.\", which the insurer does not accept"},
        {"history none",
         {"UPDATE HIS_PHICCF4 SET HISTORYOFPRESENTILLNESS = 'None.' WHERE HOSPITALRECORDID = ?"},
         "Reason for Admission",
         "History of Present Illness",
         "reads \"None.\", which the insurer does not accept"},
        {"history a dash",
         {"UPDATE HIS_PHICCF4 SET HISTORYOFPRESENTILLNESS = ' - ' WHERE HOSPITALRECORDID = ?"},
         "Reason for Admission",
         "History of Present Illness",
         "reads \"-\", which the insurer does not accept"},
        {"past history not applicable",
         {"UPDATE HIS_PHICCF4 SET PERTINENTMEDHISTORY = 'NOT  APPLICABLE' WHERE HOSPITALRECORDID = "
          "?"},
         "Reason for Admission",
         "Pertinent Past Medical History",
         "reads \"NOT  APPLICABLE\", which the insurer does not accept"},
        {"examination others N/A",
         {"UPDATE HIS_PHICCF4 SET SKINOTHERS = 'N/A' WHERE HOSPITALRECORDID = ?"},
         "Physical Examination B",
         "SKIN/EXTREMITIES Others",
         "reads \"N/A\", which the insurer does not accept"},
        {"a PIN of eleven digits",
         {"UPDATE HIS_HOSPITALRECORD SET PHICPATIDNO = '01-00000000-2' WHERE ID = ?"},
         "Admission",
         "PIN",
         "\"01000000002\" is not a PIN of 12 digits"},
        {"no birth date",
         {"UPDATE HIS_HOSPITALRECORD SET DOB = NULL WHERE ID = ?"},
         "Admission",
         "Birth Date",
         "the birth date is missing"},
        {"sex unknown",
         {"UPDATE HIS_HOSPITALRECORD SET SEX = 'U' WHERE ID = ?"},
         "Admission",
         "Sex",
         "the sex is neither male nor female; the CF4 needs one of them"},
        {"no claim number",
         {},
         "eClaims",
         "Claim ID",
         "the eClaims claim number is missing",
         Cf4Finding::Kind::Finding,
         " "},
        {"a claim number of 13 characters",
         {},
         "eClaims",
         "Claim ID",
         "\"2026031000011\" is longer than the 12 characters of an eClaims claim number",
         note,
         "2026031000011"},
        {"half a blood pressure",
         {"UPDATE HIS_PHICCF4 SET DIALOTIC = ' ' WHERE HOSPITALRECORDID = ?"},
         "Physical Examination A",
         "BP",
         "only half of the blood pressure is filled (1/1 when not available, 2/2 when "
         "palpatory)"},
        {"blood pressure missing at 35",
         {"UPDATE HIS_PHICCF4 SET SYSTOLIC = NULL, DIALOTIC = NULL WHERE HOSPITALRECORDID = ?"},
         "Physical Examination A",
         "BP",
         "blood pressure is missing for a patient aged 35 (1/1 when not available, 2/2 when "
         "palpatory)"},
        {"no weight",
         {"UPDATE KIV_CF4VITALS SET WEIGHT = NULL WHERE ID = (SELECT ID FROM HIS_PHICCF4 WHERE "
          "HOSPITALRECORDID = ?)"},
         "Physical Examination A",
         "Height (cm) / Weight (kg)",
         "missing height or weight"},
        {"no height or weight kept for the summary",
         {"DELETE FROM KIV_CF4VITALS"},
         "Physical Examination A",
         "Height (cm) / Weight (kg)",
         "missing height or weight"},
        {"the hospital has not added KIV's table yet",
         {"DROP TABLE KIV_CF4VITALS"},
         "Physical Examination A",
         "Height (cm) / Weight (kg)",
         "missing height or weight"},
        {"heart rate with decimals",
         {"UPDATE HIS_PHICCF4 SET VITALHR = '96.5' WHERE HOSPITALRECORDID = ?"},
         "Physical Examination A",
         "HR",
         "\"96.5\" is not a whole number of at most three digits"},
        {"respiratory rate of four digits",
         {"UPDATE HIS_PHICCF4 SET VITALRR = '2000' WHERE HOSPITALRECORDID = ?"},
         "Physical Examination A",
         "RR",
         "\"2000\" is not a whole number of at most three digits"},
        {"temperature too long",
         {"UPDATE HIS_PHICCF4 SET VITALTEMP = '38.55' WHERE HOSPITALRECORDID = ?"},
         "Physical Examination A",
         "Temp",
         "\"38.55\" is longer than four characters"},
        {"pain without site",
         {"UPDATE HIS_PHICCF4 SET PAIN_SITE = '  ' WHERE HOSPITALRECORDID = ?"},
         "Pertinent Signs and Symptoms / ROS",
         "Pain (site)",
         "Pain is ticked without a site"},
        {"others without text",
         {"UPDATE HIS_PHICCF4 SET PERTINENT_OTHERS_STATE = NULL WHERE HOSPITALRECORDID = ?"},
         "Pertinent Signs and Symptoms / ROS",
         "Others",
         "Others is ticked without a text"},
        {"no validated order at all",
         {"UPDATE HIS_DOCTORSORDER SET VALIDATE = 'N' WHERE HOSPITALRECNO = ?"},
         "Doctors Order",
         "Date Ordered",
         "no validated doctor's order: the course in the ward is empty"},
        {"a day without a validated order",
         {"UPDATE HIS_DOCTORSORDER SET VALIDATE = 'N' WHERE HOSPITALRECNO = ? AND DOCTORSORDER = "
          "'ORDER OF DAY 3'"},
         "Doctors Order",
         "Date Ordered",
         "the hospital's rule: no validated doctor's order on 2026-03-03",
         note},
        {"a cancelled order does not count",
         {"UPDATE HIS_DOCTORSORDER SET CANCELLED = 'Y' WHERE HOSPITALRECNO = ? AND DOCTORSORDER = "
          "'ORDER OF DAY 4'"},
         "Doctors Order",
         "Date Ordered",
         "the hospital's rule: no validated doctor's order on 2026-03-04",
         note},
        {"a sold drug missing from the record",
         {"UPDATE HIS_PHICDRUGS SET INVID = 999 WHERE HOSPID = ?"},
         "Drugs and Medicine",
         "PARACETAMOL 500MG TAB",
         "the hospital's rule: sold to the patient but missing from the saved drug record",
         note},
        {"a drug without route",
         {"UPDATE HIS_PHICDRUGS SET ROUTENAME = ' ' WHERE HOSPID = ?"},
         "Drugs and Medicine",
         "PARACETAMOL 500 mg TABLET",
         "the route is missing"},
        {"a drug without frequency",
         {"UPDATE HIS_PHICDRUGS SET FREQNAME = NULL WHERE HOSPID = ?"},
         "Drugs and Medicine",
         "PARACETAMOL 500 mg TABLET",
         "the frequency is missing"},
        {"a library code without the unit part",
         {"UPDATE LIB_MEDICINE SET DRUGCODE = 'PARAC0000000047TAB4900000'",
          "UPDATE HIS_PHICDRUGS SET DRUGCODE = 'PARAC0000000047TAB4900000' WHERE HOSPID = ?"},
         "Drugs and Medicine",
         "PARACETAMOL 500 mg TABLET",
         "sent by its description: \"PARAC0000000047TAB4900000\" is not an insurer's drug code "
         "of 30 characters",
         note},
        {"a manual medicine",
         {"UPDATE LIB_MEDICINE SET ISMANUAL = 'Y'"},
         "Drugs and Medicine",
         "PARACETAMOL 500 mg TABLET",
         "sent by its description: a manual medicine has no insurer's drug code",
         note},
        {"not posted",
         {"UPDATE HIS_PHICCF4 SET CF4POSTED = 'N' WHERE HOSPITALRECORDID = ?"},
         "Reason for Admission",
         "POST CLINICAL SUMMARY",
         "the clinical summary is not posted"},
        {"no summary",
         {"DELETE FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?"},
         "Reason for Admission",
         "POST CLINICAL SUMMARY",
         "the admission has no clinical summary"},
        {"a control character in an order",
         {"UPDATE HIS_DOCTORSORDER SET DOCTORSORDER = 'ORDER' || char(7) || ' OF DAY 3' "
          "WHERE HOSPITALRECNO = ? AND DOCTORSORDER = 'ORDER OF DAY 3'"},
         "Electronic CF4",
         "COURSEWARD pDoctorsAction",
         "holds U+0007, which the file cannot carry; it is left out",
         note},
    };
    // Each case gets a fresh hospital, so the faults never add up.
    for (const Case& c : cases) {
        test::TestHospital hospital;
        ClaimFixture fixture(hospital);
        removeUncodedDrug(hospital, fixture.admission);
        // Only statements holding "?" get the admission's id bound. "DELETE FROM KIV_CF4VITALS",
        // for one, runs unbound.
        for (const QString& sql : c.sql)
            hospital.db().exec(sql, sql.contains('?') ? QVariantList{fixture.admission}
                                                      : QVariantList{});
        // Exactly one finding is expected, so any extra rule firing fails the case. The quoted
        // values are the trimmed texts: ' n/a ' is reported as "n/a", while the inner double space
        // of 'NOT  APPLICABLE' is kept.
        const QList<Cf4Finding> expected{
            {AdmissionId(fixture.admission), c.page, c.field, c.text, c.kind}};
        // The fault's label names the failing case.
        EXPECT_EQ(findingsOf(hospital, fixture.admission, c.claim), expected) << c.fault;
    }
}

// A new admission with no drug needs a ticked no-medicine category. Orders on days 2 to 4 are
// added first, so the category is the only thing left missing.
TEST(Ecf4Readiness, NoDrugNeedsANoMedicineCategory) {
    test::TestHospital hospital;
    ClaimFixture fixture(hospital);
    // Without sales or drugs: only the category is missing; a ticked one ends it.
    const qint64 admission = fixture.addAdmission({}, {});
    for (int day : {2, 3, 4})
        hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", admission},
                                             {"CANCELLED", "N"},
                                             {"VALIDATE", "Y"},
                                             {"DATEORDERED", ClaimFixture::at(day, 8)}});
    const QList<Cf4Finding> expected{{AdmissionId(admission), "Drugs and Medicine",
                                      "NO MEDICINE CATEGORY",
                                      "no drug is saved and no no-medicine category is ticked"}};
    EXPECT_EQ(findingsOf(hospital, admission), expected);
    // NB is one of the no-medicine categories; ticking it clears the finding.
    hospital.db().exec("UPDATE HIS_PHICCF4 SET NB = 'Y' WHERE HOSPITALRECORDID = ?", {admission});
    EXPECT_EQ(findingsOf(hospital, admission), QList<Cf4Finding>{});
}

// Admissions are on 2026-03-02. Born 2023-03-03, the patient is two that day and needs no blood
// pressure. Born 2023-03-02, the patient turns three that day, so an empty pressure gives one
// finding. For an adult, 1/1 and 2/2 both count as filled.
TEST(Ecf4Readiness, BloodPressureFromTheAgeOfThree) {
    struct Case {
        QDate birth;
        const char* systolic;
        int findings;
    } cases[] = {
        {QDate(2023, 3, 3), "", 0},  // two on the day of admission
        {QDate(2023, 3, 2), "", 1},  // three that day
        {QDate(2000, 1, 1), "1", 0}, // 1/1: not available
        {QDate(2000, 1, 1), "2", 0}, // 2/2: palpatory
    };
    for (const Case& c : cases) {
        test::TestHospital hospital;
        ClaimFixture fixture(hospital);
        removeUncodedDrug(hospital, fixture.admission);
        // Sets the birth date alone.
        hospital.db().exec("UPDATE HIS_HOSPITALRECORD SET DOB = ? WHERE ID = ?",
                           {c.birth.startOfDay(), fixture.admission});
        // Sets systolic and diastolic to the same value, so the half-filled rule never fires here.
        hospital.db().exec(
            "UPDATE HIS_PHICCF4 SET SYSTOLIC = ?, DIALOTIC = ? WHERE HOSPITALRECORDID = ?",
            {c.systolic, c.systolic, fixture.admission});
        // No claim is passed, so the claim-number rule adds nothing; only the age rule is counted.
        EXPECT_EQ(findingsOf(hospital, fixture.admission).size(), c.findings)
            << c.birth.toString(Qt::ISODate).toStdString() << " " << c.systolic;
    }
}

// Reading and checking together run exactly nine statements, and none of them writes.
TEST(Ecf4Readiness, CheckingReadsOnly) {
    test::TestHospital hospital;
    ClaimFixture fixture(hospital);
    // The statement count is taken before the read, so the nine include the reads, not just the
    // check.
    const quint64 before = hospital.db().statementCount();
    ClaimData data;
    // A discharge window over March holds only the fixture's admission.
    data.read(&hospital.db(), ClaimScope::discharged(QDate(2026, 3, 1), QDate(2026, 3, 31)));
    ASSERT_EQ(data.cases().size(), 1u);
    Cf4Readiness(QDate(2026, 3, 10)).check(data.cases().front());
    // The seven reads, the sold items' descriptions and the look for KIV's
    // own table; nothing written.
    EXPECT_EQ(hospital.db().statementCount() - before, 9u);
}

} // namespace
} // namespace kiv
