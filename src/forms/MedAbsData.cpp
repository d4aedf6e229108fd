/*
 * Fills the medical abstract's in-memory table with one titled row per section of qry_MedAbs, and
 * wraps that table and the admission's queries as named report datasets.
 */
#include "forms/MedAbsData.h"

#include "data/DataModule.h"

namespace kiv {

namespace {

struct Section {
    const char* title;
    const char* column; // of qry_MedAbs
};

// In the order the abstract is recorded and printed.
constexpr Section sections[] = {
    {"BRIEF HISTORY", "BRIEFHISTORY"},    {"PHYSICAL ASSESSMENT", "PHYSICALASSESSMENT"},
    {"IMPRESSION", "IMPRESSION"},         {"MEDICATION", "MEDICATION"},
    {"PROCEDURES", "PATPROCEDURE"},       {"FINAL DIAGNOSIS", "FINALDIAGNOSIS"},
    {"RECOMMENDATION", "RECOMMENDATION"},
};

} // namespace

// db_MedAbstract wraps tb_MedAbs, so tb_MedAbs must stay declared before it in the struct so that
// it is constructed first.
MedAbsData::MedAbsData(const Tdm_1& dm)
    : tb_MedAbs(QStringLiteral("tb_MedAbs"), {QStringLiteral("TITLE"), QStringLiteral("CONTENT")})
    , db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    , db_Patient(QStringLiteral("db_Patient"), *dm.brw_Patient)
    ,
    // The open admission, never the list's current row.
    db_IPD(QStringLiteral("db_IPD"), *dm.tb_OpenAdmission)
    , db_HospRec(QStringLiteral("db_HospRec"), *dm.qry_HospRec)
    , db_MedAbs1(QStringLiteral("db_MedAbs1"), *dm.qry_MedAbs)
    , db_MedAbstract(QStringLiteral("db_MedAbstract"), tb_MedAbs) {}

void MedAbsData::MedAbs() {
    // Emptying first lets MedAbs run again without doubling the rows.
    tb_MedAbs.emptyTable();
    int number = 0;
    for (const Section& section : sections) {
        tb_MedAbs.append();
        // The pre-incremented counter numbers titles from 1, so the third section becomes "3.
        // IMPRESSION".
        tb_MedAbs.setValue(QStringLiteral("TITLE"), QStringLiteral("%1. %2").arg(++number).arg(
                                                        QLatin1String(section.title)));
        tb_MedAbs.setValue(QStringLiteral("CONTENT"),
                           db_MedAbs1.text(QLatin1String(section.column)));
        tb_MedAbs.post();
    }
}

} // namespace kiv
