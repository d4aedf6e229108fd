/*
 * Fills a test hospital with one posted, discharged claim and everything around it. The claim
 * comes with a company, two users, doctors' orders and drug records. The drug records include a
 * paracetamol linked through the medicine library, an inventory item, a sale and a drug record,
 * plus a second drug with code "0". addAdmission inserts an admission, its summary and its vitals
 * from defaults merged with overrides, and returns the admission id. The constructor uses it for
 * the main admission, then looks up that summary's id. Tests read the admission, summary and
 * history members set here.
 */
#include "support/ClaimFixture.h"

namespace kiv::test {

namespace {

// The same code is written to LIB_MEDICINE, INV_DESCRIPTION and HIS_PHICDRUGS, so those rows join
// on it. It equals the six code parts of the LIB_MEDICINE row written end to end.
const QString drugCode = QStringLiteral("PARAC0000000047TAB490000000000");

// Values from `more` win over `base` for the same key, for example {SEX: MALE} over the FEMALE
// default.
QVariantMap merged(QVariantMap base, const QVariantMap& more) {
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace

ClaimFixture::ClaimFixture(TestHospital& h)
    : hospital(h) {
    hospital.addCompany();
    // The two users differ in UNPOSTKIV, Y against N, and only the first has a PFID.
    hospital.insert("USERADMIN", {{"LOGINNAME", "DRREYES"},
                                  {"LOGINPASSWORD", "pw"},
                                  {"NAME", "ROSA REYES MD"},
                                  {"CANCELLED", "N"},
                                  {"UNPOSTKIV", "Y"},
                                  {"PFID", 31}});
    hospital.insert("USERADMIN", {{"LOGINNAME", "NURSE"},
                                  {"LOGINPASSWORD", "pw"},
                                  {"NAME", "ANA NURSE"},
                                  {"CANCELLED", "N"},
                                  {"UNPOSTKIV", "N"}});
    // Forty repeats of a 46-character sentence give a 1840-character history. It contains &, <, >
    // and double quotes, as the chief complaint below also does.
    for (int i = 0; i < 40; ++i)
        history += QStringLiteral("FEVER & CHILLS <38C> \"ON AND OFF\" FOR 3 DAYS; ");
    // OBAPPLICABLE is N although the obstetric counts and LMP are filled. The signs and skin
    // findings override the default summary.
    admission = addAdmission({{"CHIEFCOMPLAINT", "FEVER & COUGH <3 DAYS> \"HIGH\""}},
                             {{"HISTORYOFPRESENTILLNESS", history},
                              {"PERTINENTMEDHISTORY", "ASTHMA; "},
                              {"OBAPPLICABLE", "N"},
                              {"GRAVIDITY", "3"},
                              {"PARITY", "2"},
                              {"FULLTERM", "2"},
                              {"PREMATURE", "0"},
                              {"ABORTION", "1"},
                              {"LIVING", "2"},
                              {"LMP", at(1, 0).addMonths(-1)},
                              {"FEVER", "Y"},
                              {"COUGH", "Y"},
                              {"PAIN", "Y"},
                              {"PAIN_SITE", "EPIGASTRIC"},
                              {"PERTINENT_OTHERS", "Y"},
                              {"PERTINENT_OTHERS_STATE", "CHILLS"},
                              {"SKINEN", "N"},
                              {"SKINEDEMA", "Y"},
                              {"SKINPALE", "Y"},
                              {"SKINOTHERS", "MOTTLED TOES"}});
    // addAdmission returns only the admission id, so the summary's id is read back by its
    // HOSPITALRECORDID.
    summary = hospital.scalar("SELECT ID FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?", {admission})
                  .toLongLong();
    // Three validated orders fall on days 2, 3 and 4 at 9. A fourth order on day 3 is not
    // validated.
    for (int day : {2, 3, 4})
        hospital.insert("HIS_DOCTORSORDER",
                        {{"HOSPITALRECNO", admission},
                         {"CANCELLED", "N"},
                         {"VALIDATE", "Y"},
                         {"DATEORDERED", at(day, 9)},
                         {"DOCTORSORDER", QStringLiteral("ORDER OF DAY %1").arg(day)}});
    hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", admission},
                                         {"CANCELLED", "N"},
                                         {"VALIDATE", "N"},
                                         {"DATEORDERED", at(3, 15)},
                                         {"DOCTORSORDER", "NOT VALIDATED"}});
    hospital.insert("LIB_MEDICINE", {{"DRUGCODE", drugCode},
                                     {"GENCODE", "PARAC"},
                                     {"SALTCODE", "00000"},
                                     {"STRENGTHCODE", "00047"},
                                     {"FORMCODE", "TAB49"},
                                     {"UNITCODE", "00000"},
                                     {"PACKAGECODE", "00000"},
                                     {"DRUGDESCRIPTION", "PARACETAMOL 500 mg TABLET"}});
    // Unit 1 is the INVUNITID of the item description below.
    hospital.insert("INV_ITEMUNIT", {{"ID", 1}, {"NAME", "TAB"}});
    hospital.insert("INV_DESCRIPTION", {{"ID", soldItem},
                                        {"DESCRIPTION", "PARACETAMOL 500MG TAB"},
                                        {"MEDICINECODE", drugCode},
                                        {"INVUNITID", 1},
                                        {"CANCELLED", "N"}});
    // Inventory 7001 ties the item description to the sale detail's ITEMINVID.
    hospital.insert("INV_INVENTORY", {{"ID", 7001}, {"INVDESCRIPTIONID", soldItem}});
    // The sale is on the admission, and its detail is 10 at 2.5 for an amount of 25.
    const qint64 sale = hospital.insert(
        "HIS_SALES",
        {{"REFID", admission}, {"CANCELLED", "N"}, {"TRANSTYPEID", 1}, {"SALESDATE", at(2, 10)}});
    hospital.insert("HIS_SALESDETAIL", {{"HEADERID", sale},
                                        {"ITEMINVID", 7001},
                                        {"QTY", 10},
                                        {"PRICE", 2.5},
                                        {"AMOUNT", 25},
                                        {"SOAID", 4}});
    // Quantity and cost match the sale detail, and INVID is the same item as the inventory row.
    hospital.insert("HIS_PHICDRUGS", {{"HOSPID", admission},
                                      {"INVID", soldItem},
                                      {"QTY", 10},
                                      {"COST", 2.5},
                                      {"DRUGCODE", drugCode},
                                      {"GENERIC", "PARACETAMOL"},
                                      {"DRUGDESCRIPTION", "PARACETAMOL 500 mg TABLET"},
                                      {"FREQNAME", "EVERY 4 HOURS"},
                                      {"ROUTENAME", "ORAL"},
                                      {"DOSSAGE", "500 mg TABLET(s)"},
                                      {"DATEGENERATED", at(2, 11)},
                                      {"CANCELLED", "N"}});
    // A drug without a library code, as generation writes it.
    hospital.insert("HIS_PHICDRUGS", {{"HOSPID", admission},
                                      {"INVID", 502},
                                      {"QTY", 4},
                                      {"COST", 2},
                                      {"DRUGCODE", "0"},
                                      {"GENERIC", "*VITAMIN B COMPLEX"},
                                      {"FREQNAME", "ONCE A DAY"},
                                      {"ROUTENAME", "ORAL"},
                                      {"DATEGENERATED", at(3, 11)},
                                      {"CANCELLED", "N"}});
}

// Both the admission and its summary default to CF4POSTED Y, and the admission to CANCELLED N.
// Overrides are merged over these defaults.
qint64 ClaimFixture::addAdmission(const QVariantMap& admissionValues,
                                const QVariantMap& summaryValues) {
    const qint64 id = hospital.insert("HIS_HOSPITALRECORD",
                                      merged({{"LASTNAME", "DELA CRUZ"},
                                              {"FIRSTNAME", "MARIA"},
                                              {"MIDDLENAME", "SANTOS"},
                                              {"SUFFIX", ""},
                                              {"DATETIMEADMITTED", at(2, 8)},
                                              {"DATETIMEDISCHARGED", at(4, 10)},
                                              {"CHIEFCOMPLAINT", "FEVER"},
                                              {"DOB", QDateTime(QDate(1990, 5, 17), QTime(0, 0))},
                                              {"SEX", "FEMALE"},
                                              {"AGEYY", 35},
                                              {"BARANGAY", "SAN ROQUE"},
                                              {"CITY", "NAGA"},
                                              {"PROVINCE", "CAMARINES SUR"},
                                              {"ZIPCODE", "4400"},
                                              {"PHICIDNO", "010000000001"},
                                              {"PHICPATIDNO", "010000000002"},
                                              {"CANCELLED", "N"},
                                              {"CF4POSTED", "Y"}},
                                             admissionValues));
    // Defaults mark the summary's examination findings as essentially normal and give vital signs,
    // while OPD, NB and WB are N.
    const qint64 summaryId =
        hospital.insert("HIS_PHICCF4", merged({{"HOSPITALRECORDID", id},
                                               {"CF4POSTED", "Y"},
                                               {"HISTORYOFPRESENTILLNESS", "FEVER FOR 3 DAYS"},
                                               {"PERTINENTMEDHISTORY", "HYPERTENSION; "},
                                               {"OBAPPLICABLE", "Y"},
                                               {"FEVER", "Y"},
                                               {"SYSTOLIC", "120"},
                                               {"DIALOTIC", "80"},
                                               {"VITALHR", "96"},
                                               {"VITALRR", "20"},
                                               {"VITALTEMP", "38.5"},
                                               {"GENAWAKE", "Y"},
                                               {"HEENTEN", "Y"},
                                               {"CHESTEN", "Y"},
                                               {"CVSEN", "Y"},
                                               {"ABDEN", "Y"},
                                               {"GUEN", "Y"},
                                               {"SKINEN", "Y"},
                                               {"NEUROEN", "Y"},
                                               {"OPD", "N"},
                                               {"NB", "N"},
                                               {"WB", "N"}},
                                              summaryValues));
    // The vitals row takes the summary's id as its own ID.
    hospital.insert("KIV_CF4VITALS", {{"ID", summaryId}, {"HEIGHT", "162.5"}, {"WEIGHT", "58"}});
    return id;
}

} // namespace kiv::test
