/*
 * Builds a one-admission SQLite test hospital and opens a data module on it. The browses the CF4
 * editor uses are reopened on that admission, and the print data's tables are then filled
 * directly. All rows are inserted before the database is attached, so every reopen sees them. The
 * tables are prepared in the constructor; the mutators then change them through edit or append
 * followed by post, one row per call.
 */
#include "support/Cf4Fixture.h"

#include "data/Cf4Items.h"
#include "data/Filters.h"
#include "data/SummaryFilters.h"

#include <QUuid>
#include <algorithm>

namespace kiv::test {

namespace {

// Each override replaces the default of the same key, and new keys are added. For example, {AGE:
// 7} yields AGE 7 with every other default unchanged.
QVariantMap withDefaults(QVariantMap defaults, const QVariantMap& overrides) {
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        defaults[it.key()] = it.value();
    return defaults;
}

} // namespace

Cf4Fixture::Cf4Fixture(const QVariantMap& admission, const QVariantMap& summary) {
    hospital_.insert(QStringLiteral("SYS_COMPANYLIST"), {{"NAME", "ST. TEST GENERAL HOSPITAL"},
                                                         {"PHICACCREDITATIONNO", "H91234567"},
                                                         {"NOSTREET", "12 RIZAL ST"},
                                                         {"BARANGAY", "POBLACION"},
                                                         {"CITY", "TAGUM"},
                                                         {"PROVINCE", "DAVAO DEL NORTE"},
                                                         {"ZIPCODE", "8100"}});
    // The disposition's inserted id becomes the admission's default DISPOSITIONID.
    const qint64 improved =
        hospital_.insert(QStringLiteral("HIS_DISPOSITION"), {{"NAME", "IMPROVED"}});
    const qint64 id = hospital_.insert(
        QStringLiteral("HIS_HOSPITALRECORD"),
        withDefaults({{"LASTNAME", "DELA CRUZ"},
                      {"FIRSTNAME", "JUAN"},
                      {"MIDDLENAME", "SANTOS"},
                      {"SEX", "MALE"},
                      {"AGE", 42},
                      {"PHICPATIDNO", "190512345678"},
                      {"CHIEFCOMPLAINT", "FEVER"},
                      {"ADMITINGDIAGNOSIS", "DENGUE FEVER"},
                      {"PRINCIPALDIAGNOSIS", "DENGUE HEMORRHAGIC FEVER"},
                      {"DATETIMEADMITTED", QDateTime(QDate(2026, 3, 14), QTime(9, 20))},
                      {"DATETIMEDISCHARGED", QDateTime(QDate(2026, 3, 18), QTime(15, 45))},
                      {"TRANSREASON", ""},
                      {"NAMEREFHCI", "TAGUM DISTRICT HOSPITAL"},
                      {"ATNDGPHYSNAME", "MARIA SANTOS, MD"},
                      {"DISPOSITIONID", improved}},
                     admission));
    hospital_.insert(QStringLiteral("HIS_PHICCF4"),
                     withDefaults({{"HOSPITALRECORDID", id},
                                   {"HISTORYOFPRESENTILLNESS", "THREE DAYS OF FEVER"},
                                   {"PERTINENTMEDHISTORY", "ASTHMA"},
                                   {"GRAVIDITY", "2"},
                                   {"PARITY", "1"},
                                   {"FULLTERM", "1"},
                                   {"PREMATURE", "0"},
                                   {"ABORTION", "1"},
                                   {"LIVING", "1"},
                                   {"LMP", QDateTime(QDate(2026, 2, 20), QTime(0, 0))},
                                   {"OBAPPLICABLE", "Y"}},
                                  summary));
    // Attached only after the inserts. A new connection name keeps each fixture's connection
    // separate.
    dm_.setDatabase(Database::openSqlite(hospital_.file(), QUuid::createUuid().toString()));
    const AdmissionId admissionId = AdmissionId::fromValue(id);
    // The HCI browse is reopened on id 1; the others are reopened on the inserted admission.
    dm_.brw_HCI->reopen(filters::byId(1));
    dm_.brw_Patient->reopen(filters::patient(admissionId));
    dm_.brw_IpdList->reopen(filters::patient(admissionId));
    dm_.qry_RFA->reopen(filters::admission(admissionId));
    // Takes the structure of the reopened list browse while closed, then copies its first row, so
    // the open-admission table holds just this admission.
    MemTable& open = *dm_.tb_OpenAdmission;
    open.close();
    open.takeFieldsOf(*dm_.brw_IpdList);
    open.open();
    open.appendCopy(*dm_.brw_IpdList, 0);

    // The print row is emptied and rebuilt as one row. A field named in cf4PrintedTexts gets the
    // first four letters of its name, so HISTORY would get "HIST"; any other field gets "P".
    MemTable& row = data_.tb_RFA;
    row.emptyTable();
    row.append();
    for (const QString& field : row.fieldNames())
        row.setValue(field, std::ranges::find(cf4PrintedTexts(), field) != cf4PrintedTexts().end()
                                ? field.left(4)
                                : QStringLiteral("P"));
    row.post();
    // No orders or drugs remain until a test adds them.
    data_.tb_DocOrders.emptyTable();
    data_.tb_Meds.emptyTable();
}

// Edits the single print row built by the constructor.
void Cf4Fixture::setPrintRow(const QString& field, const QString& value) {
    data_.tb_RFA.edit();
    data_.tb_RFA.setValue(field, value);
    data_.tb_RFA.post();
}

// Appends one order per call; the date is stored as the text given.
void Cf4Fixture::addOrder(const QString& date, const QString& description) {
    data_.tb_DocOrders.append();
    data_.tb_DocOrders.setValue(QStringLiteral("DATETIME"), date);
    data_.tb_DocOrders.setValue(QStringLiteral("DESCRIPTION"), description);
    data_.tb_DocOrders.post();
}

// Appends one drug row per call, with the total stored as the text given.
void Cf4Fixture::addDrug(const QString& generic, const QString& medicine, const QString& total) {
    data_.tb_Meds.append();
    data_.tb_Meds.setValue(QStringLiteral("GENERIC"), generic);
    data_.tb_Meds.setValue(QStringLiteral("MEDICINE"), medicine);
    data_.tb_Meds.setValue(QStringLiteral("TOTAL"), total);
    data_.tb_Meds.post();
}

} // namespace kiv::test
