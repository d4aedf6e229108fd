/*
 * Creates the clinical summary's datasets and those of its companion documents through a
 * DatasetMaker, and stores each pointer in the matching SummaryDatasets member. Editable datasets
 * name a table as their last argument. Browse datasets get a name and SQL, either from selectAll
 * or as a list of lines with filterLine after the joins. The filters in SummaryFilters.h refer to
 * the aliases these queries declare (HOSP, H, D), so an alias renamed here must be renamed there
 * as well.
 */
#include "data/SummaryDatasets.h"

#include "data/DatasetMaker.h"

namespace kiv {

using datasets::filterLine;
using datasets::selectAll;

// Each member is assigned once, in this order. qry_CF3 must exist before its widths are taken from
// the database, which is why that call comes after it.
void SummaryDatasets::build(DatasetMaker& make) {
    qry_RFA = make.edited(QStringLiteral("qry_RFA"),
                          selectAll(QStringLiteral("HIS_PHICCF4"), QStringLiteral("ID")),
                          QStringLiteral("HIS_PHICCF4"));
    // The INNER JOIN keeps only summaries whose admission row exists, and it declares the HOSP
    // alias that summariesOf's filter refers to.
    brw_RFA = make.browse(
        QStringLiteral("brw_RFA"),
        {QStringLiteral("SELECT CF4.*"), QStringLiteral("FROM HIS_PHICCF4 CF4"),
         QStringLiteral("INNER JOIN HIS_HOSPITALRECORD HOSP ON HOSP.ID = CF4.HOSPITALRECORDID"),
         filterLine, QStringLiteral("ORDER BY CF4.ID")});
    // Edited over HIS_HOSPITALRECORD, though it also reads the disposition's NAME. Because that
    // join is LEFT, an admission without a disposition still yields its row, with DISPOSITION
    // empty.
    qry_HospRec = make.edited(
        QStringLiteral("qry_HospRec"),
        {QStringLiteral("SELECT H.ID, H.CHIEFCOMPLAINT, H.PERTINENTMEDHISTORY, H.CLINICHISTORY, "
                        "H.DISPOSITIONID, D.NAME AS DISPOSITION, H.NOSTREET, H.BARANGAY, H.CITY, "
                        "H.PROVINCE, H.SEX"),
         QStringLiteral("FROM HIS_HOSPITALRECORD H"),
         QStringLiteral("LEFT JOIN HIS_DISPOSITION D ON D.ID = H.DISPOSITIONID"), filterLine,
         QStringLiteral(";")},
        QStringLiteral("HIS_HOSPITALRECORD"));
    qry_PatRec =
        make.edited(QStringLiteral("qry_PatRec"),
                    {QStringLiteral("SELECT ID, CF4POSTED, CF4POSTEDBY, CF4POSTEDDATETIME"),
                     QStringLiteral("FROM HIS_HOSPITALRECORD"), filterLine, QStringLiteral(";")},
                    QStringLiteral("HIS_HOSPITALRECORD"));
    qry_RecordHolder =
        make.edited(QStringLiteral("qry_RecordHolder"),
                    {QStringLiteral("SELECT ID, HOSPITALRECORDID, RECORDHOLDERID, "
                                    "RECORDHOLDERNAME,RECORDHOLDERIP,RECORDHOLDERTIME"),
                     QStringLiteral("FROM HIS_PHICCF4"), filterLine, QStringLiteral(";")},
                    QStringLiteral("HIS_PHICCF4"));
    // Ordered by ID, so an admission's lowest-ID summary comes first; SummaryGuards and
    // SummaryStates treat that summary as the deciding one.
    qry_Unpost =
        make.edited(QStringLiteral("qry_Unpost"),
                    {QStringLiteral("SELECT ID, HOSPITALRECORDID, CF4POSTED, CF4POSTEDDATETIME, "
                                    "UNPOSTREMARKS"),
                     QStringLiteral("FROM HIS_PHICCF4"), filterLine, QStringLiteral("ORDER BY ID")},
                    QStringLiteral("HIS_PHICCF4"));
    // Two LEFT JOINs to HIS_PHICCASELIST, one per class column, yield ICDCODE1 and ICDCODE2. Being
    // LEFT, they keep an admission with neither class set, giving NULL codes. DISTINCT applies to
    // the whole select list.
    brw_Patient = make.browse(
        QStringLiteral("brw_Patient"),
        {QStringLiteral("SELECT DISTINCT(D.ID), D.LASTNAME, D.FIRSTNAME, D.MIDDLENAME, D.SUFFIX, "
                        "D.DATETIMEADMITTED, D.DATETIMEDISCHARGED, D.CHIEFCOMPLAINT, "
                        "D.ADMITINGDIAGNOSIS, D.PRINCIPALDIAGNOSIS, D.AGE AS AGEYY, D.SEX, "
                        "PHIC.ICDCODE AS ICDCODE1, PHIC2.ICDCODE AS ICDCODE2, D.PHICIDNO, "
                        "D.NAMEREFHCI, D.TRANSREASON, DIS.NAME AS DISPOSITION, D.ROOMNAME, "
                        "D.CASENO, D.PHICPATIDNO"),
         QStringLiteral("FROM HIS_HOSPITALRECORD D"),
         QStringLiteral("LEFT JOIN HIS_PHICCASELIST PHIC ON PHIC.ID = D.PHICCLASSID"),
         QStringLiteral("LEFT JOIN HIS_PHICCASELIST PHIC2 ON PHIC2.ID = D.PHICCLASSID2"),
         QStringLiteral("LEFT JOIN HIS_DISPOSITION DIS ON DIS.ID = D.DISPOSITIONID"), filterLine,
         QStringLiteral(";")});
    // Highest ID first. Only room records whose ROOMLISTID matches a row in HIS_ROOMLIST appear.
    qry_RoomRec = make.browse(
        QStringLiteral("qry_RoomRec"),
        {QStringLiteral("SELECT HIS_ROOMRECORD.ID, HIS_ROOMLIST.NAME AS ROOM"),
         QStringLiteral("FROM HIS_ROOMRECORD"),
         QStringLiteral("INNER JOIN HIS_ROOMLIST ON HIS_ROOMLIST.ID = HIS_ROOMRECORD.ROOMLISTID"),
         filterLine, QStringLiteral("ORDER BY HIS_ROOMRECORD.ID DESC")});

    qry_DisSum =
        make.edited(QStringLiteral("qry_DisSum"),
                    selectAll(QStringLiteral("HIS_PHICDISCHARGESUMMARY"), QStringLiteral("ID")),
                    QStringLiteral("HIS_PHICDISCHARGESUMMARY"));
    qry_OB = make.edited(QStringLiteral("qry_OB"),
                         selectAll(QStringLiteral("HIS_PHICOB"), QStringLiteral("ID")),
                         QStringLiteral("HIS_PHICOB"));
    qry_PCR = make.edited(QStringLiteral("qry_PCR"),
                          selectAll(QStringLiteral("HIS_PHICPCR"), QStringLiteral("ID")),
                          QStringLiteral("HIS_PHICPCR"));
    qry_MedAbs = make.edited(QStringLiteral("qry_MedAbs"),
                             selectAll(QStringLiteral("HIS_PHICMEDABSTRACT"), QStringLiteral("ID")),
                             QStringLiteral("HIS_PHICMEDABSTRACT"));
    qry_CF3 = make.edited(QStringLiteral("qry_CF3"),
                          selectAll(QStringLiteral("HIS_PHICCF3"), QStringLiteral("ID")),
                          QStringLiteral("HIS_PHICCF3"));
    // The visits' temperatures are one character wide unless the hospital
    // widens them.
    QStringList temperatures;
    // Eleven names, TEMP_2 through TEMP_12; TEMP_1 is not among them.
    for (int visit = 2; visit <= 12; ++visit)
        temperatures << QStringLiteral("TEMP_%1").arg(visit);
    qry_CF3->takeWidthsFromDatabase(temperatures);
    qry_refLetter = make.edited(
        QStringLiteral("qry_refLetter"),
        selectAll(QStringLiteral("HIS_REFFERALLETTER"), QStringLiteral("ID")),
        QStringLiteral("HIS_REFFERALLETTER"));
    qry_refForm = make.edited(QStringLiteral("qry_refForm"),
                              selectAll(QStringLiteral("HIS_REFFERALFORM"), QStringLiteral("ID")),
                              QStringLiteral("HIS_REFFERALFORM"));
    // The letter printed: the admission's first, the one its page edits.
    brw_refLetter =
        make.browse(QStringLiteral("brw_refLetter"),
                    selectAll(QStringLiteral("HIS_REFFERALLETTER"), QStringLiteral("ID")));
    // Unlike brw_refLetter, this selectAll gets no column argument.
    brw_refForm =
        make.browse(QStringLiteral("brw_refForm"), selectAll(QStringLiteral("HIS_REFFERALFORM")));
}

} // namespace kiv
