/*
 * Builds the patient list's two browse queries: the admissions from HIS_HOSPITALRECORD, and the
 * ID, admission and posting flag of their clinical summaries. Each query's filter goes in at its
 * filterLine.
 */
#include "data/ListDatasets.h"

#include "data/DatasetMaker.h"

namespace kiv {

using datasets::filterLine;

void ListDatasets::build(DatasetMaker& make) {
    brw_IpdList = make.browse(
        QStringLiteral("brw_IpdList"),
        {QStringLiteral(
             "SELECT D.ID, D.LASTNAME, D.FIRSTNAME,D.NURSE, D.MIDDLENAME, "
             "D.DATETIMEADMITTED, D.DATETIMEDISCHARGED, D.ADMITINGDIAGNOSIS, "
             "D.ATNDGPHYSNAME,D.AGE,D.OCCUPATION,D.SEX, D.DISPOSITIONID,D.NAMEREFHCI, "
             "D.TRANSREASON,D.DOB,D.AGEYY, D.ADMISSIONTYPE, D.PRINCIPALDIAGNOSIS,D.CASENO, "
             "D.NOSTREET, D.BARANGAY,D.CITY,PROVINCE,D.ZIPCODE"),
         QStringLiteral("FROM HIS_HOSPITALRECORD D"), QString(), filterLine, QString(),
         QStringLiteral("ORDER BY D.ID DESC")});
    // Reads only three columns of HIS_PHICCF4, so refreshing the list's summary state does not
    // fetch whole summaries.
    brw_ListState =
        make.browse(QStringLiteral("brw_ListState"),
                    {QStringLiteral("SELECT ID, HOSPITALRECORDID, CF4POSTED"),
                     QStringLiteral("FROM HIS_PHICCF4"), filterLine, QStringLiteral(";")});
}

} // namespace kiv
