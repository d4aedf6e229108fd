/*
 * Sets up dm_1, the data module that owns the program's datasets, each built in the constructor
 * and parented to the module. Queries made through browse only read. Those made through edited
 * also name the table their changes go to, and a key mode. Memory tables are made from field lists
 * instead of statements. browse and edited add each query to queries_, which setDatabase walks to
 * hand every query the one owned connection; memory tables are never in that list. serverNow and
 * serverTime read the server's clock through one-row SYS_COMPANYLIST queries. listStates builds
 * its summary states on first use and drops them whenever brw_ListState resets.
 */
#include "data/DataModule.h"

#include "data/DatabaseError.h"
#include "data/FieldRules.h"

#include <cmath>

namespace kiv {

namespace {

// "SELECT *", "FROM table", the filter line, and the order (or ";").
QStringList selectAll(const QString& table, const QString& orderBy = {})
{
    // Without an order the last line is a lone ';': selectAll of LIB_SALT gives SELECT *, FROM
    // LIB_SALT, an empty filter line and ;.
    return {QStringLiteral("SELECT *"), QStringLiteral("FROM ") + table, QString(),
            orderBy.isEmpty() ? QStringLiteral(";") : QStringLiteral("ORDER BY ") + orderBy};
}

// The filter line of the statements spelled out in full, in the same place where selectAll puts
// QString().
const QString filterLine;

// The print row's fields: one for every check item the CF4 prints ("P" when
// ticked), then its printed free texts.
QStringList printRowFields() {
    // These names give tb_RFA its fields in this order: check items first, then the printed free
    // texts. The array is static, so it is built once; only tb_RFA calls this function.
    static const char* const names[] = {
        // Signs and symptoms.
        "ALTEREDMENTALSENSORIUM", "ABDOMINALCRAMP", "ANOREXIA", "BLEEDINGGUMS", "BODYWEAKNESS",
        "BLURREDVISION", "CHESTPAIN", "CONSTIPATION", "COUGH", "DIARRHEA", "DIZZINESS", "DYSPHAGIA",
        "DYSPNEA", "DYSURIA", "EPISTAXIS", "FEVER", "FREQOFURINATION", "HEADACHE", "HEMATEMESIS",
        "HEMATURIA", "HEMOPTYSIS", "IRRITABILITY", "JAUNDICE", "LOWEREXTREMITYEDEMA", "MYALGIA",
        "ORTHOPNEA", "PAIN", "PALPITATIONS", "SEIZURES", "SKINRASHES", "STOOLBLOODY", "SWEATS",
        "URGENCYOFURINATION", "VOMITING", "WEIGHTLOSS", "PERTINENT_OTHERS",
        // General survey and HEENT.
        "GENAWAKE", "GENALTEREDSENSORIUM", "HEENTEN", "HEENABNORMALPR", "HEENCERVICALLYMP",
        "HEENDRYMUCUS", "HEENTICTERIC", "HEENTPALE", "HEENTSUNKENEB", "HEENSUNKENFON",
        // Chest, heart, abdomen, genito-urinary, skin, neurological.
        "CHESTEN", "CHESTASYM", "CHESTDECREASEDBS", "CHESTWHEEZING", "CHESTLUMPS", "CHESTRALES",
        "CHESTINTER", "CVSEN", "CVSDISPLACED", "CVSHEAVES", "CVSPERI", "CVSIRREG", "CVSMUFFLED",
        "CVSMURMUR", "ABDEN", "ABDRIGIDITY", "ABDTENDER", "ABDHYPERACTIVE", "ABDMASS",
        "ABDLYMPANITIC", "ABDUTERINE", "GUEN", "GUBLOOD", "GUCERVICAL", "GUDISCHARGE", "SKINEN",
        "SKINCLUBBING", "SKINCOLD", "SKINCYANOSIS", "SKINEDEMA", "SKINMUSCLES", "SKINPALE",
        "SKINPOOR", "SKINPETECHIAE", "SKINWEAK", "NEUROEN", "NEUROGAIT", "NEUROPOSITION",
        "NEUROSENSATION", "NEUROREFLEXES", "NEUROPOORMEMORY", "NEUROPOORMUSCLE",
        "NEUROPOORCOORDINATION",
        // Free texts.
        "PAIN_SITE", "PERTINENT_OTHERS_STATE", "GENALTEREDSENSORIUMTXT", "VITALBP", "VITALHR",
        "VITALRR", "VITALTEMP", "HEENOTH", "CHESOTHERS", "CVSOTHERS", "ABDOTHERS", "GUOTHERS",
        "SKINOTHERS", "NEUROOTHERS"};
    QStringList fields;
    for (const char* name : names)
        fields << QLatin1String(name);
    return fields;
}

} // namespace

// Every dataset is made here and parented to the module. None is given a database here;
// setDatabase does that later for the queries.
Tdm_1::Tdm_1(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("dm_1"));
    using Key = EditableQuery::KeyMode;

    // Ordered by name, with ID deciding between equal names, so users with the same name always
    // come back in the same order.
    qry_User = edited(QStringLiteral("qry_User"),
                      {QStringLiteral("select ID, PFID, NAME, PHARMACYACCESS, UNPOSTKIV, UPDATEDBY, "
                                      "UPDATEDDATETIME, CREATEDBY, CREATEDDATETIME, CANCELLED, "
                                      "LOGINPASSWORD, LOGINNAME"),
                       QStringLiteral("from UserAdmin"), filterLine, QStringLiteral("Order By Name, ID")},
                      QStringLiteral("USERADMIN"));
    // From here to qry_CF3, each editable query reads every column of one table, ordered by ID,
    // and names that same table for its writes.
    qry_RFA = edited(QStringLiteral("qry_RFA"), selectAll(QStringLiteral("HIS_PHICCF4"), QStringLiteral("ID")),
                     QStringLiteral("HIS_PHICCF4"));
    qry_DocOrder = edited(QStringLiteral("qry_DocOrder"),
                          selectAll(QStringLiteral("HIS_DOCTORSORDER"), QStringLiteral("ID")),
                          QStringLiteral("HIS_DOCTORSORDER"));
    qry_Drugs = edited(QStringLiteral("qry_Drugs"),
                       selectAll(QStringLiteral("HIS_PHICDRUGS"), QStringLiteral("ID")),
                       QStringLiteral("HIS_PHICDRUGS"));
    qry_DisSum = edited(QStringLiteral("qry_DisSum"),
                        selectAll(QStringLiteral("HIS_PHICDISCHARGESUMMARY"), QStringLiteral("ID")),
                        QStringLiteral("HIS_PHICDISCHARGESUMMARY"));
    qry_OB = edited(QStringLiteral("qry_OB"), selectAll(QStringLiteral("HIS_PHICOB"), QStringLiteral("ID")),
                    QStringLiteral("HIS_PHICOB"));
    qry_PCR = edited(QStringLiteral("qry_PCR"), selectAll(QStringLiteral("HIS_PHICPCR"), QStringLiteral("ID")),
                     QStringLiteral("HIS_PHICPCR"));
    qry_MedAbs = edited(QStringLiteral("qry_MedAbs"), selectAll(QStringLiteral("HIS_PHICMEDABSTRACT"), QStringLiteral("ID")),
                        QStringLiteral("HIS_PHICMEDABSTRACT"));
    qry_CF3 = edited(QStringLiteral("qry_CF3"), selectAll(QStringLiteral("HIS_PHICCF3"), QStringLiteral("ID")),
                     QStringLiteral("HIS_PHICCF3"));
    // The visits' temperatures are one character wide unless the hospital
    // widens them.
    QStringList temperatures;
    // Visits 2 to 12 give eleven fields, TEMP_2 to TEMP_12.
    for (int visit = 2; visit <= 12; ++visit)
        temperatures << QStringLiteral("TEMP_%1").arg(visit);
    qry_CF3->takeWidthsFromDatabase(temperatures);
    // The referral and ICD tables are read without ORDER BY, so their rows come back in whatever
    // order the server chooses.
    qry_refLetter = edited(QStringLiteral("qry_refLetter"), selectAll(QStringLiteral("HIS_REFFERALLETTER")),
                           QStringLiteral("HIS_REFFERALLETTER"));
    qry_refForm = edited(QStringLiteral("qry_refForm"), selectAll(QStringLiteral("HIS_REFFERALFORM")),
                         QStringLiteral("HIS_REFFERALFORM"));
    qry_icdrecord = edited(QStringLiteral("qry_icdrecord"), selectAll(QStringLiteral("HIS_ICDRECORD")),
                           QStringLiteral("HIS_ICDRECORD"));
    // DISPOSITION is the joined HIS_DISPOSITION name, not a column of HIS_HOSPITALRECORD; the left
    // join keeps admissions that have no disposition.
    qry_HospRec = edited(
        QStringLiteral("qry_HospRec"),
        {QStringLiteral("SELECT H.ID, H.CHIEFCOMPLAINT, H.PERTINENTMEDHISTORY, H.CLINICHISTORY, "
                        "H.DISPOSITIONID, D.NAME AS DISPOSITION, H.NOSTREET, H.BARANGAY, H.CITY, "
                        "H.PROVINCE, H.SEX"),
         QStringLiteral("FROM HIS_HOSPITALRECORD H"),
         QStringLiteral("LEFT JOIN HIS_DISPOSITION D ON D.ID = H.DISPOSITIONID"), filterLine,
         QStringLiteral(";")},
        QStringLiteral("HIS_HOSPITALRECORD"));
    // A second editable read of HIS_HOSPITALRECORD, narrowed to the ID and the CF4 posting
    // columns.
    qry_PatRec = edited(QStringLiteral("qry_PatRec"),
                        {QStringLiteral("SELECT ID, CF4POSTED, CF4POSTEDBY, CF4POSTEDDATETIME"),
                         QStringLiteral("FROM HIS_HOSPITALRECORD"), filterLine, QStringLiteral(";")},
                        QStringLiteral("HIS_HOSPITALRECORD"));
    // A narrow editable read of HIS_PHICCF4: each summary's admission, its posted flag and the
    // remarks given on unposting.
    qry_Unpost = edited(QStringLiteral("qry_Unpost"),
                        {QStringLiteral("SELECT ID, HOSPITALRECORDID, CF4POSTED, UNPOSTREMARKS"),
                         QStringLiteral("FROM HIS_PHICCF4"), filterLine,
                         QStringLiteral("ORDER BY ID")},
                        QStringLiteral("HIS_PHICCF4"));
    // Another narrow read of HIS_PHICCF4, holding who holds each summary: the holder's ID, name,
    // IP and time.
    qry_RecordHolder = edited(
        QStringLiteral("qry_RecordHolder"),
        {QStringLiteral("SELECT ID, HOSPITALRECORDID, RECORDHOLDERID, "
                        "RECORDHOLDERNAME,RECORDHOLDERIP,RECORDHOLDERTIME"),
         QStringLiteral("FROM HIS_PHICCF4"), filterLine, QStringLiteral(";")},
        QStringLiteral("HIS_PHICCF4"));
    qry_Medicine = edited(QStringLiteral("qry_Medicine"), selectAll(QStringLiteral("LIB_MEDICINE")),
                          QStringLiteral("LIB_MEDICINE"));
    qry_Freq = edited(QStringLiteral("qry_Freq"), selectAll(QStringLiteral("INV_FREQUENCY")),
                      QStringLiteral("INV_FREQUENCY"));
    // This is the only edited query given IdAndChangedColumns; every other one takes the key mode
    // that the declaration of edited gives by default.
    qry_Route = edited(QStringLiteral("qry_Route"), selectAll(QStringLiteral("INV_ROUTE")),
                       QStringLiteral("INV_ROUTE"), Key::IdAndChangedColumns);
    // Each room record with its room's name, newest first; the inner join drops records whose
    // ROOMLISTID names no room.
    qry_RoomRec = browse(
        QStringLiteral("qry_RoomRec"),
        {QStringLiteral("SELECT HIS_ROOMRECORD.ID, HIS_ROOMLIST.NAME AS ROOM"),
         QStringLiteral("FROM HIS_ROOMRECORD"),
         QStringLiteral("INNER JOIN HIS_ROOMLIST ON HIS_ROOMLIST.ID = HIS_ROOMRECORD.ROOMLISTID"),
         filterLine, QStringLiteral("ORDER BY HIS_ROOMRECORD.ID DESC")});

    // Admissions, newest first by ID.
    brw_IpdList = browse(
        QStringLiteral("brw_IpdList"),
        {QStringLiteral("SELECT D.ID, D.LASTNAME, D.FIRSTNAME,D.NURSE, D.MIDDLENAME, "
                        "D.DATETIMEADMITTED, D.DATETIMEDISCHARGED, D.ADMITINGDIAGNOSIS, "
                        "D.ATNDGPHYSNAME,D.AGE,D.OCCUPATION,D.SEX, D.DISPOSITIONID,D.NAMEREFHCI, "
                        "D.TRANSREASON,D.DOB,D.AGEYY, D.ADMISSIONTYPE, D.PRINCIPALDIAGNOSIS,D.CASENO, "
                        "D.NOSTREET, D.BARANGAY,D.CITY,PROVINCE,D.ZIPCODE"),
         QStringLiteral("FROM HIS_HOSPITALRECORD D"), QString(), filterLine, QString(),
         QStringLiteral("ORDER BY D.ID DESC")});
    // The inner join keeps only summaries whose HOSPITALRECORDID names an existing admission; none
    // of that admission's columns are selected.
    brw_RFA = browse(QStringLiteral("brw_RFA"),
                     {QStringLiteral("SELECT CF4.*"), QStringLiteral("FROM HIS_PHICCF4 CF4"),
                      QStringLiteral("INNER JOIN HIS_HOSPITALRECORD HOSP ON HOSP.ID = CF4.HOSPITALRECORDID"),
                      filterLine, QStringLiteral("ORDER BY CF4.ID")});
    // DISTINCT applies to the whole row, not to D.ID alone. AGEYY here is D.AGE renamed, unlike
    // the D.AGEYY column that brw_IpdList reads. The two left joins to HIS_PHICCASELIST give the
    // codes of the first and second case class, null when no case-list row matches.
    brw_Patient = browse(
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
    brw_HCI = browse(QStringLiteral("brw_HCI"),
                     {QStringLiteral("SELECT NAME AS HOSPITAL, PHICACCREDITATIONNO, NOSTREET, "
                                     "BARANGAY, CITY, PROVINCE, ZIPCODE"),
                      QStringLiteral("FROM SYS_COMPANYLIST"), filterLine, QStringLiteral(";")});
    brw_CompanyInfo = browse(QStringLiteral("brw_CompanyInfo"),
                             selectAll(QStringLiteral("SYS_COMPANYLIST"), QStringLiteral("ID")));
    brw_syscompanylist = browse(QStringLiteral("brw_syscompanylist"),
                                selectAll(QStringLiteral("SYS_COMPANYLIST")));
    // brw_ServerDateTime and brw_ST return the server's CURRENT_TIMESTAMP once per row of
    // SYS_COMPANYLIST. readNow takes the first row and throws when the table has none.
    brw_ServerDateTime = browse(QStringLiteral("brw_ServerDateTime"),
                                {QStringLiteral("SELECT CURRENT_TIMESTAMP AS NOW "),
                                 QStringLiteral("from sys_companylist"), filterLine,
                                 QStringLiteral("order by id")});
    brw_ST = browse(QStringLiteral("brw_ST"),
                    {QStringLiteral("SELECT CURRENT_TIMESTAMP AS NOW"),
                     QStringLiteral("FROM SYS_COMPANYLIST"), filterLine, QStringLiteral(";")});
    brw_ListState = browse(QStringLiteral("brw_ListState"),
                           {QStringLiteral("SELECT ID, HOSPITALRECORDID, CF4POSTED"),
                            QStringLiteral("FROM HIS_PHICCF4"), filterLine, QStringLiteral(";")});
    // The left join keeps users with no matching HIS_PFRECORD row, who get a null JOBTITLEID; a
    // user whose PFID matches several PF records appears once for each match.
    brw_User = browse(
        QStringLiteral("brw_User"),
        {QStringLiteral("select USERADMIN.*, HIS_PFRECORD.JOBTITLEID"), QStringLiteral("from USERADMIN "),
         QStringLiteral("LEFT JOIN HIS_PFRECORD ON (USERADMIN.PFID = HIS_PFRECORD.PHYSICIANSLISTID)"),
         filterLine, QStringLiteral("Order by USERADMIN.NAME, USERADMIN.ID")});
    brw_user1 = browse(QStringLiteral("brw_user1"),
                       {QStringLiteral("SELECT ID, PFID, NAME"), QStringLiteral("FROM USERADMIN"),
                        filterLine, QStringLiteral(";")});
    brw_KIV = browse(QStringLiteral("brw_KIV"),
                     {QStringLiteral("SELECT ID, NAME"), QStringLiteral("FROM USERADMIN"), filterLine,
                      QStringLiteral("ORDER BY NAME;")});
    brw_DR = browse(QStringLiteral("brw_DR"),
                    {QStringLiteral("SELECT ID, NAME"), QStringLiteral("FROM HIS_PHYSICIANSLIST"),
                     filterLine, QStringLiteral("ORDER BY NAME;")});
    brw_Physicians = browse(QStringLiteral("brw_Physicians"),
                            {QStringLiteral("SELECT ID, NAME"), QStringLiteral("FROM HIS_PHYSICIANSLIST"),
                             filterLine, QStringLiteral(";")});
    // DISTINCT covers both columns, so a physician listed under two spellings of DRNAME gives two
    // rows.
    brw_PFList = browse(QStringLiteral("brw_PFList"),
                        {QStringLiteral("SELECT DISTINCT(PHYSICIANSLISTID), DRNAME"),
                         QStringLiteral("FROM HIS_PFRECORD"), filterLine,
                         QStringLiteral("ORDER BY PHYSICIANSLISTID")});
    // Two reads of the same table: this one by date ordered, brw_docorders by ID.
    brw_DocOrder = browse(QStringLiteral("brw_DocOrder"),
                          selectAll(QStringLiteral("HIS_DOCTORSORDER"), QStringLiteral("DATEORDERED")));
    brw_docorders = browse(QStringLiteral("brw_docorders"),
                           selectAll(QStringLiteral("HIS_DOCTORSORDER"), QStringLiteral("ID")));
    brw_Drugs = browse(QStringLiteral("brw_Drugs"), selectAll(QStringLiteral("HIS_PHICDRUGS"), QStringLiteral("ID")));
    brw_phicdrugs = browse(QStringLiteral("brw_phicdrugs"), selectAll(QStringLiteral("HIS_PHICDRUGS")));
    // SELECT * over the join returns the USERADMIN columns next to the drug's, and only drugs
    // whose GENERATEDBY names a user.
    brw_userdrugs = browse(
        QStringLiteral("brw_userdrugs"),
        {QStringLiteral("SELECT *"), QStringLiteral("FROM HIS_PHICDRUGS"),
         QStringLiteral("INNER JOIN USERADMIN ON USERADMIN.ID = HIS_PHICDRUGS.GENERATEDBY"), filterLine,
         QStringLiteral(";")});
    // MAX with no GROUP BY always gives exactly one row, holding a null when no drug matches, so
    // this read is never empty.
    brw_drugs_datelastgenerated = browse(
        QStringLiteral("brw_drugs_datelastgenerated"),
        {QStringLiteral("select max(DATEGENERATED) as lastgenerated"), QStringLiteral("from HIS_PHICDRUGS"),
         filterLine, QStringLiteral(";")});
    // Sums quantity and amount per item and per every grouped column: an item sold to one REFID at
    // two prices, or with two frequencies, gives two rows. INV_ITEMUNIT is an inner join, so items
    // without a unit are left out. The library joins are left joins, so an item with no
    // LIB_MEDICINE match still appears with null library columns.
    brw_Items = browse(
        QStringLiteral("brw_Items"),
        {QStringLiteral(
             "SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESDETAIL.QTY) AS QTY, "
             "SUM(HIS_SALESDETAIL.AMOUNT) AS TOTAL, HIS_SALESDETAIL.PRICE AS COST, "
             "LIB_MEDICINE.DRUGCODE, LIB_MEDICINE.DRUGDESCRIPTION, LIB_GENERIC.GENERICDESCRIPTION, "
             "LIB_STRENGTH.STRENGTHDESCRIPTION, LIB_FORM.FORMDESCRIPTION, LIB_UNIT.UNITDESCRIPTION, "
             "LIB_PACKAGE.PACKAGEDESCRIPTION, HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME AS ROUTE, "
             "HIS_SALESDETAIL.FREQID, INV_DESCRIPTION.ROUTEID, LIB_MEDICINE.ISMANUAL, "
             "INV_ITEMUNIT.NAME AS ITEMUNIT,HIS_SALES.REFID"),
         QStringLiteral("FROM HIS_SALESDETAIL"),
         QStringLiteral("INNER JOIN HIS_SALES ON (HIS_SALES.ID = HIS_SALESDETAIL.HEADERID)"),
         QStringLiteral("INNER JOIN INV_INVENTORY ON (HIS_SALESDETAIL.ITEMINVID =  INV_INVENTORY.ID)"),
         QStringLiteral("INNER JOIN INV_DESCRIPTION ON (INV_INVENTORY.INVDESCRIPTIONID = INV_DESCRIPTION.ID)"),
         QStringLiteral("INNER JOIN INV_ITEMUNIT ON (INV_DESCRIPTION.INVUNITID = INV_ITEMUNIT.ID)"),
         QStringLiteral("LEFT JOIN INV_ROUTE ON (INV_ROUTE.ID = INV_DESCRIPTION.ROUTEID)"),
         QStringLiteral("LEFT JOIN LIB_MEDICINE ON (LIB_MEDICINE.DRUGCODE = INV_DESCRIPTION.MEDICINECODE)"),
         QStringLiteral("LEFT JOIN LIB_GENERIC ON (LIB_GENERIC.GENERICCODE = LIB_MEDICINE.GENCODE)"),
         QStringLiteral("LEFT JOIN LIB_STRENGTH ON (LIB_STRENGTH.STRENGTHCODE = LIB_MEDICINE.STRENGTHCODE)"),
         QStringLiteral("LEFT JOIN LIB_FORM ON (LIB_FORM.FORMCODE = LIB_MEDICINE.FORMCODE)"),
         QStringLiteral("LEFT JOIN LIB_UNIT ON (LIB_UNIT.UNITCODE = LIB_MEDICINE.UNITCODE)"),
         QStringLiteral("LEFT JOIN LIB_PACKAGE ON (LIB_PACKAGE.PACKAGECODE = LIB_MEDICINE.PACKAGECODE)"),
         filterLine,
         QStringLiteral(
             "GROUP BY INV_DESCRIPTION.ID, HIS_SALESDETAIL.PRICE, LIB_MEDICINE.DRUGCODE, "
             "LIB_MEDICINE.DRUGDESCRIPTION, LIB_GENERIC.GENERICDESCRIPTION, "
             "LIB_STRENGTH.STRENGTHDESCRIPTION, LIB_FORM.FORMDESCRIPTION, LIB_UNIT.UNITDESCRIPTION, "
             "LIB_PACKAGE.PACKAGEDESCRIPTION, HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME, "
             "HIS_SALESDETAIL.FREQID, INV_DESCRIPTION.ROUTEID, LIB_MEDICINE.ISMANUAL, "
             "INV_ITEMUNIT.NAME,HIS_SALES.REFID"),
         QStringLiteral("ORDER BY LIB_GENERIC.GENERICDESCRIPTION")});
    // Grouped like brw_Items, but the generic comes from INV_GENERIC through an inner join, so
    // only items with both a generic and a unit appear; the unit's name is returned as
    // FORMDESCRIPTION.
    brw_NoGeneric = browse(
        QStringLiteral("brw_NoGeneric"),
        {QStringLiteral("SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESDETAIL.QTY) AS QTY, "
                        "SUM(HIS_SALESDETAIL.AMOUNT) AS TOTAL, INV_GENERIC.NAME, "
                        "HIS_SALESDETAIL.PRICE AS COST, HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME AS ROUTE, "
                        "HIS_SALESDETAIL.FREQID, INV_DESCRIPTION.ROUTEID, INV_ITEMUNIT.NAME AS "
                        "FORMDESCRIPTION"),
         QStringLiteral("FROM HIS_SALESDETAIL"),
         QStringLiteral("INNER JOIN HIS_SALES ON (HIS_SALES.ID = HIS_SALESDETAIL.HEADERID)"),
         QStringLiteral("INNER JOIN INV_INVENTORY ON (HIS_SALESDETAIL.ITEMINVID =  INV_INVENTORY.ID)"),
         QStringLiteral("INNER JOIN INV_DESCRIPTION ON (INV_INVENTORY.INVDESCRIPTIONID = INV_DESCRIPTION.ID)"),
         QStringLiteral("INNER JOIN INV_GENERIC ON (INV_GENERIC.ID = INV_DESCRIPTION.GENERICID)"),
         QStringLiteral("INNER JOIN INV_ITEMUNIT ON (INV_ITEMUNIT.ID = INV_DESCRIPTION.INVUNITID)"),
         QStringLiteral("LEFT JOIN INV_ROUTE ON (INV_ROUTE.ID = INV_DESCRIPTION.ROUTEID)"), filterLine,
         QStringLiteral("GROUP BY INV_DESCRIPTION.ID, INV_GENERIC.NAME, HIS_SALESDETAIL.PRICE, "
                        "HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME, HIS_SALESDETAIL.FREQID, "
                        "INV_DESCRIPTION.ROUTEID, INV_ITEMUNIT.NAME"),
         QStringLiteral("ORDER BY INV_GENERIC.NAME")});
    // Returns are summed per item and library generic, without price or REFID, unlike the sales
    // above, so a return counts against its item whatever it cost. FROM sits at the end of the
    // select line here.
    brw_ReturnItems = browse(
        QStringLiteral("brw_ReturnItems"),
        {QStringLiteral("SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESRETURNDETAIL.QTY) AS QTY, "
                        "LIB_GENERIC.GENERICDESCRIPTION  FROM HIS_SALESRETURNDETAIL"),
         QStringLiteral("INNER JOIN HIS_SALESRETURN ON HIS_SALESRETURN.ID = HIS_SALESRETURNDETAIL.HEADERID"),
         QStringLiteral("INNER JOIN INV_INVENTORY ON HIS_SALESRETURNDETAIL.ITEMINVID = INV_INVENTORY.ID"),
         QStringLiteral("INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral("LEFT JOIN LIB_MEDICINE ON (LIB_MEDICINE.DRUGCODE = INV_DESCRIPTION.MEDICINECODE)"),
         QStringLiteral("LEFT JOIN LIB_GENERIC ON (LIB_GENERIC.GENERICCODE = LIB_MEDICINE.GENCODE)"),
         filterLine, QStringLiteral("GROUP BY INV_DESCRIPTION.ID, LIB_GENERIC.GENERICDESCRIPTION")});
    // The INV_GENERIC name is aliased GENERICDESCRIPTION, so both return reads give the generic
    // under the same column name; the inner join drops items that have no generic.
    brw_RetNoGeneric = browse(
        QStringLiteral("brw_RetNoGeneric"),
        {QStringLiteral("SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESRETURNDETAIL.QTY) AS QTY, "
                        "INV_GENERIC.NAME AS GENERICDESCRIPTION  FROM HIS_SALESRETURNDETAIL"),
         QStringLiteral("INNER JOIN HIS_SALESRETURN ON HIS_SALESRETURN.ID = HIS_SALESRETURNDETAIL.HEADERID"),
         QStringLiteral("INNER JOIN INV_INVENTORY ON HIS_SALESRETURNDETAIL.ITEMINVID = INV_INVENTORY.ID"),
         QStringLiteral("INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral("INNER JOIN INV_GENERIC ON INV_GENERIC.ID = INV_DESCRIPTION.GENERICID"), filterLine,
         QStringLiteral("GROUP BY INV_DESCRIPTION.ID, INV_GENERIC.NAME")});
    // One row per sale line rather than sums, in sale order; only items with an INV_GENERIC row
    // are listed.
    brw_Charges = browse(
        QStringLiteral("brw_Charges"),
        {QStringLiteral("SELECT INV_DESCRIPTION.ID AS ITEMID, HIS_SALES.ID, HIS_SALES.SALESDATE, "
                        "HIS_SALESDETAIL.DESCRIPTION, HIS_SALESDETAIL.QTY, HIS_SALESDETAIL.PRICE, "
                        "HIS_SALESDETAIL.AMOUNT FROM HIS_SALES"),
         QStringLiteral("INNER JOIN HIS_SALESDETAIL ON HIS_SALESDETAIL.HEADERID = HIS_SALES.ID"),
         QStringLiteral("INNER JOIN INV_INVENTORY ON INV_INVENTORY.ID = HIS_SALESDETAIL.ITEMINVID"),
         QStringLiteral("INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral("INNER JOIN INV_GENERIC ON INV_GENERIC.ID = INV_DESCRIPTION.GENERICID"), filterLine,
         QStringLiteral("ORDER BY HIS_SALES.ID")});
    // The returns' counterpart of brw_Charges, but DESCRIPTION here is the item's INV_DESCRIPTION
    // text rather than the line's own.
    brw_Return = browse(
        QStringLiteral("brw_Return"),
        {QStringLiteral("SELECT INV_DESCRIPTION.ID AS ITEMID, HIS_SALESRETURN.ID, "
                        "HIS_SALESRETURN.RETURNDATE, INV_DESCRIPTION.DESCRIPTION, "
                        "HIS_SALESRETURNDETAIL.QTY, HIS_SALESRETURNDETAIL.PRICE, "
                        "HIS_SALESRETURNDETAIL.AMOUNT FROM HIS_SALESRETURN"),
         QStringLiteral("INNER JOIN HIS_SALESRETURNDETAIL ON HIS_SALESRETURNDETAIL.HEADERID = HIS_SALESRETURN.ID"),
         QStringLiteral("INNER JOIN INV_INVENTORY ON INV_INVENTORY.ID = HIS_SALESRETURNDETAIL.ITEMINVID"),
         QStringLiteral("INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral("INNER JOIN INV_GENERIC ON INV_GENERIC.ID = INV_DESCRIPTION.GENERICID"), filterLine,
         QStringLiteral("ORDER BY HIS_SALESRETURN.ID")});
    // Frequencies and routes come ordered by name; the library tables that follow are unordered,
    // except brw_Medicine, which is ordered by description.
    brw_Frequency = browse(QStringLiteral("brw_Frequency"),
                           selectAll(QStringLiteral("INV_FREQUENCY"), QStringLiteral("NAME")));
    brw_Route = browse(QStringLiteral("brw_Route"), selectAll(QStringLiteral("INV_ROUTE"), QStringLiteral("NAME")));
    brw_Generic = browse(QStringLiteral("brw_Generic"), selectAll(QStringLiteral("LIB_GENERIC")));
    brw_Unit = browse(QStringLiteral("brw_Unit"), selectAll(QStringLiteral("LIB_UNIT")));
    brw_Form = browse(QStringLiteral("brw_Form"), selectAll(QStringLiteral("LIB_FORM")));
    brw_Strength = browse(QStringLiteral("brw_Strength"), selectAll(QStringLiteral("LIB_STRENGTH")));
    brw_Package = browse(QStringLiteral("brw_Package"), selectAll(QStringLiteral("LIB_PACKAGE")));
    brw_Salt = browse(QStringLiteral("brw_Salt"), selectAll(QStringLiteral("LIB_SALT")));
    brw_Medicine =
        browse(QStringLiteral("brw_Medicine"),
               selectAll(QStringLiteral("LIB_MEDICINE"), QStringLiteral("DRUGDESCRIPTION")));
    // No filter line and no order, so the whole library is read, each medicine with its generic's
    // description; the inner join drops medicines whose GENCODE matches no generic.
    brw_DrugCode = browse(
        QStringLiteral("brw_DrugCode"),
        {QStringLiteral("SELECT LIB_MEDICINE.DRUGCODE, LIB_MEDICINE.DRUGDESCRIPTION, "
                        "LIB_GENERIC.GENERICDESCRIPTION"),
         QStringLiteral("FROM LIB_MEDICINE"),
         QStringLiteral("INNER JOIN LIB_GENERIC ON LIB_GENERIC.GENERICCODE = LIB_MEDICINE.GENCODE")});
    // Each INV_DESCRIPTION row the filter keeps, with its medicine code and PRICE1; nothing groups
    // the rows, so two items with one code give two rows.
    brw_Cost = browse(QStringLiteral("brw_Cost"),
                      {QStringLiteral("SELECT MEDICINECODE, PRICE1"), QStringLiteral("FROM INV_DESCRIPTION"),
                       filterLine, QStringLiteral(";")});
    brw_icdcode = browse(QStringLiteral("brw_icdcode"),
                         {QStringLiteral("SELECT ID,CODE,DESCRIPTION"), QStringLiteral("FROM HIS_ICDCODE"),
                          filterLine, QStringLiteral(";")});
    brw_refLetter = browse(QStringLiteral("brw_refLetter"), selectAll(QStringLiteral("HIS_REFFERALLETTER")));
    brw_refForm = browse(QStringLiteral("brw_refForm"), selectAll(QStringLiteral("HIS_REFFERALFORM")));

    // Memory tables are not added to queries_, so setDatabase never reaches them.
    tb_TempID = memory(QStringLiteral("tb_TempID"), {QStringLiteral("ID"), QStringLiteral("TYPE")});
    tb_Drugs = memory(
        QStringLiteral("tb_Drugs"),
        {QStringLiteral("ID"), QStringLiteral("INVID"), QStringLiteral("NOGENERIC"), QStringLiteral("QTY"),
         QStringLiteral("COST"), QStringLiteral("TOTAL"), QStringLiteral("DRUGCODE"),
         QStringLiteral("DRUGDESCRIPTION"), QStringLiteral("GENERICDESCRIPTION"),
         QStringLiteral("STRENGTHDESCRIPTION"), QStringLiteral("FORMDESCRIPTION"),
         QStringLiteral("UNITDESCRIPTION"), QStringLiteral("PACKAGEDESCRIPTION"), QStringLiteral("DOSAGE"),
         QStringLiteral("FREQ"), QStringLiteral("ROUTE"), QStringLiteral("FREQID"), QStringLiteral("ROUTEID"),
         QStringLiteral("ISMANUAL"), QStringLiteral("REFID"), QStringLiteral("DATEGENERATED"),
         QStringLiteral("GENERATEDBY"),
         // "Y" when generation had to shorten the dosage to fit its column.
         QStringLiteral("DOSAGECUT")});
    tb_Meds = memory(QStringLiteral("tb_Meds"), {QStringLiteral("TOTAL"), QStringLiteral("GENERIC"),
                                                 QStringLiteral("MEDICINE"), QStringLiteral("COST")});
    // tb_RFA's fields are printRowFields' names in their order, one for each check item and
    // printed free text.
    tb_RFA = memory(QStringLiteral("tb_RFA"), printRowFields());
    tb_DocOrders = memory(QStringLiteral("tb_DocOrders"),
                          {QStringLiteral("DESCRIPTION"), QStringLiteral("DATETIME")});
    tb_MedAbs = memory(QStringLiteral("tb_MedAbs"), {QStringLiteral("TITLE"), QStringLiteral("CONTENT")});
    tb_OrderType = memory(QStringLiteral("tb_OrderType"), {QStringLiteral("ORDER"), QStringLiteral("TYPE")});
    tb_gender = memory(QStringLiteral("tb_gender"), {QStringLiteral("ID"), QStringLiteral("SEX")});
    tb_icdcode = memory(QStringLiteral("tb_icdcode"),
                        {QStringLiteral("ID"), QStringLiteral("CODE"), QStringLiteral("DESCRIPTION")});
    tb_Charges = memory(QStringLiteral("tb_Charges"),
                        {QStringLiteral("ID"), QStringLiteral("SALESDATE"), QStringLiteral("DESCRIPTION"),
                         QStringLiteral("QTY"), QStringLiteral("PRICE"), QStringLiteral("AMOUNT"),
                         QStringLiteral("ITEMID"), QStringLiteral("ORDER")});

    // Expressions the schema cannot type.
    brw_ServerDateTime->setFieldType(QStringLiteral("NOW"), schema::Type::DateTime);
    brw_ST->setFieldType(QStringLiteral("NOW"), schema::Type::DateTime);
    brw_drugs_datelastgenerated->setFieldType(QStringLiteral("LASTGENERATED"), schema::Type::DateTime);
    // The callback reads serverNow, which reopens brw_ServerDateTime and throws DatabaseError when
    // SYS_COMPANYLIST is empty; only the date is kept in medAbsToday_.
    qry_MedAbs->setAfterOpen([this] { medAbsToday_ = serverNow().date(); });
    // Dropping the cached states on every reset of brw_ListState makes the next listStates call
    // rebuild them from its current rows; a reference got from listStates before that no longer
    // holds.
    connect(brw_ListState, &Dataset::reset, this, [this] { listStates_.reset(); });

    tb_OpenAdmission = memory(QStringLiteral("tb_OpenAdmission"), {});

    addCalculatedFields();
}

Tdm_1::~Tdm_1() = default;

// The query is parented to the module and added to queries_, which is how setDatabase reaches it.
Query* Tdm_1::browse(const QString& name, const QStringList& lines)
{
    auto* query = new Query(name, lines, this);
    queries_ << query;
    return query;
}

// Same as browse, and also passes the table that writes go to and the key mode, as given or as the
// declaration defaults it.
EditableQuery* Tdm_1::edited(const QString& name, const QStringList& lines, const QString& table,
                             EditableQuery::KeyMode keyMode)
{
    auto* query = new EditableQuery(name, lines, table, keyMode, this);
    queries_ << query;
    return query;
}

// Parented to the module like the queries but not listed in queries_, so it never gets a database.
MemTable* Tdm_1::memory(const QString& name, const QStringList& fields)
{
    return new MemTable(name, fields, this);
}

QList<Query*> Tdm_1::queries() const { return queries_; }

// Built from brw_ListState on the first call and kept until that query resets, when the connect in
// the constructor empties the optional and the next call builds it again.
const SummaryStates& Tdm_1::listStates()
{
    if (!listStates_)
        listStates_.emplace(*brw_ListState);
    return *listStates_;
}

// The module takes ownership of the database; each query in queries_, whether made by browse or by
// edited, is pointed at it, and memory tables are not.
void Tdm_1::setDatabase(std::unique_ptr<Database> database)
{
    database_ = std::move(database);
    for (Query* query : queries_)
        query->setDatabase(database_.get());
}

// Reopens the query on every call, so each result is a fresh read of the server's clock. The value
// comes from the first row's NOW; a null there gives an invalid QDateTime. An empty
// SYS_COMPANYLIST throws DatabaseError.
QDateTime Tdm_1::readNow(Query* query)
{
    query->reopen();
    if (query->isEmpty())
        throw DatabaseError(QStringLiteral("The server time could not be read: SYS_COMPANYLIST has no row."));
    return query->value(0, QStringLiteral("NOW")).toDateTime();
}

// serverNow and serverTime each read through a query of their own; brw_ServerDateTime orders by
// id, so its first row is the one with the lowest ID.
QDateTime Tdm_1::serverNow() { return readNow(brw_ServerDateTime); }
QDateTime Tdm_1::serverTime() { return readNow(brw_ST); }

} // namespace kiv
