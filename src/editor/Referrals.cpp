/*
 * Fills and stores the referral form and letter rows of the open admission. row() picks the form's
 * or the letter's query by document code and wraps it in a CompanionRow that loads and stores it.
 * The two Click methods write defaults over the row being edited, taken from the open admission
 * and from the hospital list, which REFERRALUI() must have opened beforehand. SaveToREFLETTER
 * reopens the orders and summary browses to copy clinical texts into the letter.
 */
#include "editor/Referrals.h"

#include "data/CompanionRow.h"
#include "data/DataModule.h"
#include "data/HospitalFilters.h"
#include "data/Session.h"
#include "data/SummaryFilters.h"
#include "data/WardFilters.h"
#include "editor/Documents.h"
#include "editor/ReferralLetterTexts.h"

#include <QStringList>

namespace kiv {

namespace {

QString textOf(const Dataset& row, const char* column) {
    return row.value(QLatin1String(column)).toString();
}

// A default over what the row holds; an empty source never wipes it.
void putUnlessEmpty(Dataset& row, const char* column, const QVariant& value) {
    // Null values and values whose text is empty are skipped; a zero is written, since its text is
    // "0".
    if (!value.isNull() && !value.toString().isEmpty())
        row.setValue(QLatin1String(column), value);
}

void putUnlessEmpty(Dataset& row, const char* column, const Dataset& from, const char* source) {
    putUnlessEmpty(row, column, from.value(QLatin1String(source)));
}

// The date and the time of a new document, kept once set.
void dateOnce(Dataset& row, const char* dateColumn, const char* timeColumn, const QDateTime& now) {
    // Each column is checked on its own: a row with a date but no time gets only the time. The
    // date is stored as midnight of the server's day.
    if (row.value(QLatin1String(dateColumn)).isNull())
        row.setValue(QLatin1String(dateColumn), QDateTime(now.date(), QTime(0, 0)));
    if (row.value(QLatin1String(timeColumn)).isNull())
        row.setValue(QLatin1String(timeColumn), now.time());
}

// The hospital's address, every part in its place even when empty.
QString hospitalAddress(const Dataset& hospital) {
    // Empty parts keep their separators: street A, no barangay, city B, province C and zip D give
    // "A, , B, C, D".
    QStringList parts;
    for (const char* column : {"NOSTREET", "BARANGAY", "CITY", "PROVINCE", "ZIPCODE"})
        parts << textOf(hospital, column);
    return parts.join(QStringLiteral(", "));
}

} // namespace

CompanionRow Referrals::row(int code) {
    // Any code other than the form's selects the letter.
    EditableQuery& dataset =
        code == documents::ReferralForm ? *dm_.qry_refForm : *dm_.qry_refLetter;
    return CompanionRow(dm_, dataset, StampColumns::plain());
}

void Referrals::REFERRALUI() {
    dm_.brw_syscompanylist->reopen(filters::hospital());
}

void Referrals::GETREFFERALRECORD(AdmissionId admission) {
    row(documents::ReferralForm).load(admission);
    row(documents::ReferralLetter).load(admission);
}

void Referrals::REFFERALFORM1Click(AdmissionId admission, const QString& receivingPhysician) {
    EditableQuery& form = *dm_.qry_refForm;
    // A closed form query is left alone, without an error.
    if (!form.isOpen())
        return;
    const Dataset& opened = *dm_.tb_OpenAdmission;
    const Dataset& hospital = *dm_.brw_syscompanylist;
    form.edit();
    form.setValue(QStringLiteral("HOSPRECID"),
                  filters::companionLink(admission, form.updateTable()));
    putUnlessEmpty(form, "RFATNDNGPHYSICIAN", opened, "ATNDGPHYSNAME");
    putUnlessEmpty(form, "PIPATIENTNAME", opened, "PATNAME");
    putUnlessEmpty(form, "PIAGE", opened, "AGEYY");
    putUnlessEmpty(form, "PIDOB", opened, "DOB");
    // Written unconditionally, unlike the other defaults: an empty hospital row writes ", , , , ".
    form.setValue(QStringLiteral("RFHCIADDRESS"), hospitalAddress(hospital));
    putUnlessEmpty(form, "RFHCI", hospital, "NAME");
    putUnlessEmpty(form, "RFHCIPHICNO", hospital, "PHICACCREDITATIONNO");
    putUnlessEmpty(form, "RHCIRECIEVINGPHYSCIAN", receivingPhysician);
    dateOnce(form, "RFDATE", "RFTIME", dm_.serverNow());
}

void Referrals::REFFERALLETTER1Click(AdmissionId admission) {
    EditableQuery& letter = *dm_.qry_refLetter;
    if (!letter.isOpen())
        return;
    const Dataset& opened = *dm_.tb_OpenAdmission;
    letter.edit();
    letter.setValue(QStringLiteral("HOSPRECID"),
                    filters::companionLink(admission, letter.updateTable()));
    putUnlessEmpty(letter, "PATIENTNAME", opened, "PATNAME");
    // The hospital number is always rewritten as the decimal text of the admission's value.
    letter.setValue(QStringLiteral("HOSPNO"), QString::number(admission.value()));
    putUnlessEmpty(letter, "OCCUPATION", opened, "OCCUPATION");
    putUnlessEmpty(letter, "AGE", opened, "AGEYY");
    putUnlessEmpty(letter, "SEX", opened, "SEX");
    putUnlessEmpty(letter, "ADDRESS", opened, "ADRESS");
    putUnlessEmpty(letter, "MEDICALDIRECTOR", *dm_.brw_syscompanylist, "PHIC_REPRESENTATIVE");
    dateOnce(letter, "REFFEREDDATE", "REFFEREDTIME", dm_.serverNow());
}

void Referrals::SaveToREFLETTER(AdmissionId admission, bool copy) {
    EditableQuery& letter = *dm_.qry_refLetter;
    // Without copy, nothing is put in edit mode or changed.
    if (!copy || !letter.isOpen())
        return;
    letter.edit();
    // History and final diagnosis are written even when the source is null, clearing what the
    // letter held. The course and the examination keep theirs when no rows are found.
    letter.setValue(QStringLiteral("HISTORYOFPRESENTILLNESS"),
                    dm_.qry_RFA->value(QStringLiteral("HISTORYOFPRESENTILLNESS")));
    letter.setValue(QStringLiteral("FINALDIAGNOSIS"),
                    dm_.tb_OpenAdmission->value(QStringLiteral("PRINCIPALDIAGNOSIS")));
    Query& orders = *dm_.brw_docorders;
    orders.reopen(filters::doctorsOrders(admission));
    if (!orders.isEmpty())
        letter.setValue(QStringLiteral("COURSEINTHEWARD"), referralLetter::courseInTheWard(orders));
    const Dataset& drugs = *dm_.tb_Drugs;
    letter.setValue(QStringLiteral("MEDICATIONGIVEN"),
                    drugs.isOpen() ? referralLetter::medicinesGiven(drugs) : QString());
    // The examination as stored, not as typed since the last save.
    Query& stored = *dm_.brw_RFA;
    stored.reopen(filters::summariesOf(admission));
    if (!stored.isEmpty())
        letter.setValue(QStringLiteral("PHYSICALEXAMINATION"),
                        referralLetter::physicalExamination(stored));
}

bool Referrals::save(int code, AdmissionId admission) {
    return row(code).storePending(admission, session_.userid);
}

} // namespace kiv
