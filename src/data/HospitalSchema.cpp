#include "data/Schema.h"

#include "data/Cf4Items.h"

// The hospital system's tables as KIV uses them: only the columns the program
// reads or writes, with the types the hospital's SQL Server declares. Where
// the hospital system's type is not known, a reference takes the type of the
// key it holds, other ids are int, flags char(1) and stamps datetime.
// Misspelled names (ADMITINGDIAGNOSIS, DOSSAGE, REFFERAL...) are the
// hospital system's own and must stay as they are.

namespace kiv::schema {

namespace {

using Columns = std::vector<Column>;

Columns concat(std::initializer_list<Columns> parts) {
    Columns all;
    for (const Columns& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Columns columns(const QStringList& names, Column (*make)(const QString&)) {
    Columns result;
    for (const QString& name : names)
        result.push_back(make(name));
    return result;
}

Columns columns(const QStringList& names, int width, Column (*make)(const QString&, int)) {
    Columns result;
    for (const QString& name : names)
        result.push_back(make(name, width));
    return result;
}

// numbered("DOV_", 2, 12) gives DOV_2 ... DOV_12.
QStringList numbered(const QString& prefix, int first, int last) {
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

// lettered("OB_", 'A', 'I') gives OB_A ... OB_I.
QStringList lettered(const QString& prefix, char first, char last) {
    QStringList names;
    for (char c = first; c <= last; ++c)
        names << prefix + QLatin1Char(c);
    return names;
}

Columns stamps() {
    return {integer("CREATEDBY"), dateTime("CREATEDDATETIME"), integer("UPDATEDBY"),
            dateTime("UPDATEDDATETIME")};
}

// The OB history, discharge summary and medical abstract name their user stamps ...BYID.
Columns stampsById() {
    return {integer("CREATEDBYID"), dateTime("CREATEDDATETIME"), integer("UPDATEDBYID"),
            dateTime("UPDATEDDATETIME")};
}

Columns cancellationStamps() {
    return {integer("CANCELLEDBY"), dateTime("CANCELLEDDATETIME")};
}

// Admissions and patients, with the lookups of an admission.
std::vector<Table> admissionTables() {
    return {
        {"HIS_HOSPITALRECORD",
         concat(
             {{identity()},
              columns({"LASTNAME", "FIRSTNAME", "MIDDLENAME"}, 30, fixedText),
              {fixedText("SUFFIX", 5), dateTime("DATETIMEADMITTED"), dateTime("DATETIMEDISCHARGED"),
               fixedText("ADMISSIONTYPE", 3), fixedText("CASENO", 10)},
              columns({"ADMITINGDIAGNOSIS", "PRINCIPALDIAGNOSIS", "CHIEFCOMPLAINT",
                       "PERTINENTMEDHISTORY", "CLINICHISTORY"},
                      255, fixedText),
              {fixedText("ATNDGPHYSNAME", 60), text("NURSE", 200), fixedText("AGE", 4),
               integer("AGEYY"), dateTime("DOB"), fixedText("SEX", 10),
               fixedText("OCCUPATION", 30)},
              columns({"NOSTREET", "BARANGAY", "CITY", "PROVINCE"}, 30, fixedText),
              {fixedText("ZIPCODE", 10), integer("DISPOSITIONID"), text("NAMEREFHCI", 100),
               text("TRANSREASON", 255), integer("PHICCLASSID"), integer("PHICCLASSID2"),
               fixedText("PHICIDNO", 30), fixedText("PHICPATIDNO", 30), fixedText("ROOMNAME", 30),
               flag("CANCELLED"), flag("CF4POSTED"), integer("CF4POSTEDBY"),
               dateTime("CF4POSTEDDATETIME")}})},
        // The width of a disposition's name is not known; its longest, "TRANSFERRED", fits.
        {"HIS_DISPOSITION", {identity(Type::Int), fixedText("NAME", 30)}},
        {"HIS_PHICCASELIST", {identity(Type::Int), fixedText("ICDCODE", 30)}},
        {"HIS_ROOMRECORD", {identity(), bigint("HOSPITALRECORDID"), integer("ROOMLISTID")}},
        {"HIS_ROOMLIST", {identity(Type::Int), fixedText("NAME", 30)}},
        {"HIS_ICDCODE",
         {identity(), fixedText("CODE", 30), fixedText("DESCRIPTION", 255), flag("CANCELLED")}},
    };
}

// Users and physicians. USERADMIN has many more columns for the hospital
// system's own modules; USERADMINDETAIL is only ever selected whole.
std::vector<Table> userTables() {
    return {
        {"USERADMIN",
         concat({{identity(), fixedText("LOGINNAME", 10), fixedText("LOGINPASSWORD", 10),
                  fixedText("NAME", 60), integer("PFID"), flag("PHARMACYACCESS"),
                  flag("ADMINISTRATOR"), flag("UNPOSTKIV"), flag("CANCELLED")},
                 stamps()})},
        {"USERADMINDETAIL", {identity(Type::Int)}},
        {"HIS_PHYSICIANSLIST", {identity(), fixedText("NAME", 60), flag("CANCELLED")}},
        {"HIS_PFRECORD",
         {identity(Type::Int), bigint("HOSPITALRECORDID"), integer("PHYSICIANSLISTID"),
          fixedText("DRNAME", 60), integer("JOBTITLEID")}},
    };
}

// The hospital's own particulars; also the one-row source of the server time.
std::vector<Table> hospitalParticularsTables() {
    return {
        {"SYS_COMPANYLIST",
         concat({{identity(Type::Int), fixedText("NAME", 50), text("PHICACCREDITATIONNO", 50)},
                 columns({"NOSTREET", "BARANGAY", "CITY", "PROVINCE"}, 30, fixedText),
                 // The representative's width is not known; held like the other names.
                 {fixedText("ZIPCODE", 10), fixedText("PHIC_REPRESENTATIVE", 60)}})},
    };
}

// Pharmacy sales and returns charged to an admission.
std::vector<Table> pharmacyTables() {
    return {
        {"HIS_SALES",
         {identity(), dateTime("SALESDATE"), bigint("REFID"), integer("TRANSTYPEID"),
          flag("CANCELLED")}},
        {"HIS_SALESDETAIL",
         {identity(Type::Int), bigint("HEADERID"), integer("ITEMINVID"), floating("QTY"),
          floating("PRICE"), floating("AMOUNT"), fixedText("DESCRIPTION", 50),
          fixedText("FREQ", 50), integer("FREQID"), integer("SOAID")}},
        // Return ids are 64-bit like sale ids: the charges viewer keeps both in one column.
        {"HIS_SALESRETURN",
         {identity(), dateTime("RETURNDATE"), bigint("REFID"), flag("CANCELLED")}},
        {"HIS_SALESRETURNDETAIL",
         {identity(Type::Int), bigint("HEADERID"), integer("ITEMINVID"), floating("QTY"),
          floating("PRICE"), floating("AMOUNT"), integer("SOAID")}},
    };
}

// Inventory and the medicine library; the library is keyed by its codes.
std::vector<Table> inventoryTables() {
    const Columns namedList = concat(
        {{identity(), text("NAME", 100), flag("CANCELLED")}, stamps(), cancellationStamps()});
    return {
        {"INV_INVENTORY", {identity(Type::Int), bigint("INVDESCRIPTIONID")}},
        {"INV_DESCRIPTION",
         {identity(), fixedText("DESCRIPTION", 100), text("MEDICINECODE", 50), integer("GENERICID"),
          integer("INVUNITID"), bigint("ROUTEID"), floating("PRICE1"), flag("CANCELLED")}},
        // The width of a unit's name is not known.
        {"INV_ITEMUNIT", {identity(Type::Int), fixedText("NAME", 30)}},
        {"INV_GENERIC", {identity(Type::Int), fixedText("NAME", 60)}},
        {"INV_FREQUENCY", namedList},
        {"INV_ROUTE", namedList},
        {"LIB_MEDICINE", concat({{text("DRUGCODE", 100), text("DRUGDESCRIPTION", 255)},
                                 columns({"GENCODE", "SALTCODE", "FORMCODE", "STRENGTHCODE",
                                          "UNITCODE", "PACKAGECODE"},
                                         100, text),
                                 {text("GENERICNAME", 500), flag("ISMANUAL")}})},
        {"LIB_GENERIC", {text("GENERICCODE", 100), text("GENERICDESCRIPTION", 500)}},
        {"LIB_SALT", {text("SALTCODE", 100), text("SALTDESCRIPTION", 500)}},
        {"LIB_STRENGTH", {text("STRENGTHCODE", 100), text("STRENGTHDESCRIPTION", 255)}},
        {"LIB_FORM", {text("FORMCODE", 100), text("FORMDESCRIPTION", 500)}},
        // An integer code, although LIB_MEDICINE.UNITCODE is text.
        {"LIB_UNIT", {integer("UNITCODE"), text("UNITDESCRIPTION", 255)}},
        {"LIB_PACKAGE", {text("PACKAGECODE", 100), text("PACKAGEDESCRIPTION", 500)}},
    };
}

// One body system: its boxes and the older columns its exclusion row names
// as flags, the older columns it never named, then its free text.
Columns examSystemColumns(int number, const QStringList& unnamedOlderColumns = {}) {
    const ExamSystem& system = examSystem(number);
    Columns result;
    for (QLatin1StringView column : system.columns)
        if (!column.isEmpty() && column != system.others)
            result.push_back(flag(column));
    for (const QString& column : unnamedOlderColumns)
        result.push_back(flag(column));
    // The general survey's text is one line; the systems' "Others" are memos.
    result.push_back(system.othersOnOneLine ? text(system.others, 200) : longText(system.others));
    return result;
}

// Vital signs, then the eight body systems.
Columns physicalExaminationColumns() {
    return concat({
        {text("SYSTOLIC", 10), text("DIALOTIC", 10)},
        columns({"VITALHR", "VITALRR", "VITALTEMP", "VITALBP", "VITALCR"}, 100, text),
        {text("SYSTOLICBP", 10), text("DIASTOLICBP", 10)},
        examSystemColumns(3), // general survey
        examSystemColumns(5), // HEENT
        examSystemColumns(1), // chest
        examSystemColumns(2), // heart
        examSystemColumns(0), // abdomen
        examSystemColumns(4), // genito-urinary
        examSystemColumns(7, {"SKINDECMO"}),
        examSystemColumns(6), // neurological
    });
}

// HIS_PHICCF4, the clinical summary (Claim Form 4): one row per admission.
Table clinicalSummary() {
    const Columns bookkeeping =
        concat({{identity(), floating("HOSPITALRECORDID")},
                stamps(),
                {flag("CF4POSTED"), integer("CF4POSTEDBY"), dateTime("CF4POSTEDDATETIME"),
                 text("UNPOSTREMARKS", 500), integer("KIVID"), text("KIVNAME", 100),
                 integer("RECORDHOLDERID"), text("RECORDHOLDERNAME", 50),
                 text("RECORDHOLDERIP", 25), dateTime("RECORDHOLDERTIME")}});
    const Columns reasonForAdmission = concat({
        {text("HISTORYOFPRESENTILLNESS", 2000), text("PERTINENTMEDHISTORY", 2000)},
        columns(
            {"PMH_ASTHMA",        "PMH_CANCERTUMOR",    "PMH_CHRONICCOUGH",   "PMH_DIABETES",
             "PMH_ENDOCRINE",     "PMH_EYEPROBLEMS",    "PMH_FAINTINGSPELLS", "PMH_FREQHEADACHES",
             "PMH_HEARTPROBLEMS", "PMH_HERNIA",         "PMH_HIGHCHOLES",     "PMH_HIGHBLOOD",
             "PMH_JOINTPAINS",    "PMH_KIDNEYPROBLEMS", "PMH_MALARIA",        "PMH_MENTALDISORDER",
             "PMH_NOSETHROAT",    "PMH_OPERATIONS",     "PMH_OTHERLUND",      "PMH_STOMACHPAINS",
             "PMH_RHEUMATIC",     "PMH_SEXUALLYTRANS",  "PMH_TUBERCULOSIS",   "PMH_TYPHOIDFEVER",
             "PMH_OTHERS"},
            flag),
        {text("PMH_OTHERSTEXT", 500), flag("OBAPPLICABLE")},
        columns({"GRAVIDITY", "PARITY", "FULLTERM", "PREMATURE", "ABORTION", "LIVING"}, 10, text),
        {dateTime("LMP")},
    });
    const Columns signsAndSymptoms = concat({
        columns(signsAndSymptomsColumns(), flag),
        {text("PAIN_SITE", 100), text("PAINOTH", 100), text("PERTINENT_OTHERS_STATE", 100)},
    });
    // Older history and symptom columns that the editor keeps as they are.
    const Columns olderHistory = concat({
        columns({"ANEMIA",          "BLACKTARRYSTOOLS", "BLOODYSTOOLS",
                 "BREATHLESSNESS",  "CALFLEGPAIN",      "CHANGEINBOWELHABITS",
                 "CHILLS",          "DROWSINESS",       "EPIGASTRICPAIN",
                 "FATIGUE",         "FLANKPAIN",        "HYPOGASTRIC",
                 "INCIRRITABILITY", "INCSLEEPINGTIME",  "LEGCRAMPS",
                 "LETHARGIC",       "LOWERBACKPAIN",    "LOWEREXTREMITYCRAMPS",
                 "MUCOIDSTOOLS",    "NAPEPAIN",         "NAUSEA",
                 "PHOTOPHOBIA",     "RUQPAIN",          "SHORTNESSOFBREATH",
                 "SPUTUM",          "STOOLWATERY",      "SYNCOPE",
                 "WEAKNESS",        "WHEEZING"},
                flag),
        {text("OBGYNHISTORY", 255)},
        columns({"OBGYN_G", "OBGYN_P", "OBGYN_1", "OBGYN_2", "OBGYN_3", "OBGYN_4", "OBGYN_LMP"},
                100, text),
        {flag("OBGYN_NA"), text("OTHERS", 200)},
    });
    const Columns noMedicineCategories = columns({"OPD", "NB", "WB"}, flag);
    return {"HIS_PHICCF4", concat({bookkeeping, reasonForAdmission, signsAndSymptoms, olderHistory,
                                   physicalExaminationColumns(), noMedicineCategories})};
}

// HIS_PHICCF3, the maternity record (Claim Form 3): one row per admission.
Table maternityRecord() {
    const QStringList postpartumCare = {
        "PERINEALWOUNDCARE", "SIGNSOFPOSTPARTUM",   "BREASTFEEDING",  "FAMPLANNING",
        "PROVFAMPLANNING",   "REFERREDTOPHYSICIAN", "SCHEDOFFOLLOWUP"};
    Columns postpartum;
    for (const QString& item : postpartumCare)
        postpartum.push_back(flag(item + "_DONE"));
    for (const QString& item : postpartumCare)
        postpartum.push_back(text(item + "_REMARKS", 500));

    return {"HIS_PHICCF3",
            concat({{identity(), bigint("HOSPRECID"), dateTime("IPC"), flag("CLIN_A"),
                     flag("CLIN_B"), dateTime("CLIN_C_LMP"), text("CLIN_C_AOM", 100)},
                    columns({"CLIN_GRAVIDA", "CLIN_PARITY", "CLIN_FULLTERM", "CLIN_PREMATURE",
                             "CLIN_ABORTION", "CLIN_LIVING"},
                            100, text),
                    columns(lettered("OB_", 'A', 'I'), flag),
                    columns(lettered("MEDRISK_", 'A', 'K'), flag),
                    {flag("DEVORIENTATION"), dateTime("EXPDATEOFDEL")},
                    columns(numbered("DOV_", 2, 12), dateTime),
                    columns(numbered("AOG_", 2, 12), 100, text),
                    columns(numbered("WEIGHT_", 2, 12), 100, text),
                    columns(numbered("CARDIAC_", 2, 12), 100, text),
                    columns(numbered("RESPRATE_", 2, 12), 100, text),
                    columns(numbered("BP_", 2, 12), 100, text),
                    columns(numbered("TEMP_", 2, 12), 1, text),
                    {dateTime("DELIVERYDATE"), time("DELIVERYTIME"), text("OBINDEX", 100)},
                    columns({"AOGBYLMP", "MANNEROFDELIVERY", "PRESENTATION", "FETALOUTCOME"}, 255,
                            text),
                    {text("SEX", 20), text("BIRTHWEIGHT", 100), text("APGARSCORE", 100),
                     dateTime("FOLLOWUPCONS")},
                    postpartum,
                    stamps()})};
}

// The OB history and physical examination; its texts of unstated size hold 20.
Table obHistory() {
    return {
        "HIS_PHICOB",
        concat({{identity(), bigint("HOSPRECID"), text("EDC", 100), text("AOG", 100)},
                columns({"GRAVIDA", "PARAGRAVIDA", "FULLTERM", "PREMATURE", "ABORTION", "LIVING"},
                        20, text),
                columns(numbered("G", 1, 5), 20, text),
                columns(numbered("YEAR", 1, 5), integer),
                columns(numbered("PLACEOFCONF", 1, 5), 100, text),
                columns(numbered("AOG", 1, 5), 20, text),
                columns(numbered("MANNEROFDEL", 1, 5), 100, text),
                columns(numbered("PRESENTATION", 1, 5), 100, text),
                columns(numbered("COMPLICATIONS", 1, 5), 100, text),
                {text("PRENATALHISTORY", 500), text("PHYSICALEXAM", 500)},
                columns({"BP", "HR", "RR", "TEMP", "PATWEIGHT"}, 20, text),
                columns({"SKIN", "HEENT", "CHEST", "CVS", "ABDOMEN", "GENITOURINARY", "EXTRMITIES"},
                        200, text),
                {text("LMP", 50), text("GENSURVEY", 500), text("NEURO", 500),
                 text("HISTORYOFPRESENTILLNESS", 2000)},
                stampsById()})};
}

// The patient's clinical record; its texts of unstated size hold 20.
Table patientsClinicalRecord() {
    return {"HIS_PHICPCR", concat({{identity(), floating("HOSPRECID")},
                                   columns({"FAMHISTORY", "NUTSTATUS", "IMMUNIZATIONS", "CHIEFCOMP",
                                            "TOI", "POI", "DOI"},
                                           500, text),
                                   columns({"BP", "HR", "RR", "TEMP", "WT", "HT"}, 20, text),
                                   columns({"PAINASSESS", "NEUROEXAM", "OBSHISTORY"}, 500, text),
                                   {longText("PASTMEDHISTORY"), text("NOI", 2000)},
                                   stamps()})};
}

Table dischargeSummary() {
    return {"HIS_PHICDISCHARGESUMMARY",
            concat({{identity(), bigint("HOSPRECID"), text("PERTINENTLABFINDINGS", 500),
                     longText("COURSEINTHEWARD"), longText("DISPOSITION"),
                     text("BRIEFCLINICALHISTORY", 2000)},
                    stampsById()})};
}

Table medicalAbstract() {
    return {"HIS_PHICMEDABSTRACT",
            concat({{identity(), integer("HOSPRECID"), text("PHYSICALASSESSMENT", 500),
                     text("IMPRESSION", 500), longText("MEDICATION"), text("PATPROCEDURE", 500),
                     text("FINALDIAGNOSIS", 500), text("RECOMMENDATION", 500),
                     text("BRIEFHISTORY", 2000)},
                    stampsById()})};
}

Table referralForm() {
    return {"HIS_REFFERALFORM",
            concat({{identity(Type::Int), integer("HOSPRECID"), dateTime("RFDATE"), time("RFTIME")},
                    columns({"RFHCI", "RFHCIPHICNO", "RFHCIADDRESS", "RFATNDNGPHYSICIAN",
                             "PIPATIENTNAME"},
                            longText),
                    {dateTime("PIDOB"), integer("PIAGE"), longText("PIDIAGNOSIS"),
                     integer("PIICD10CODE"), longText("PIREFERRALREASON"),
                     dateTime("RHCIRECEIPTDATE"), time("RHCIRECEIPTTIME"), dateTime("RHCIDOB")},
                    columns({"RHCIHCI", "RHCIHCIPHICNO", "RHCCIADDRESS", "RHCIRECIEVINGPHYSCIAN",
                             "RHCINURSE"},
                            longText),
                    stamps()})};
}

Table referralLetter() {
    return {"HIS_REFFERALLETTER",
            concat({{identity(Type::Int), integer("HOSPRECID"), longText("REFFEREDTO"),
                     longText("REFFEREDADDRESS"), dateTime("REFFEREDDATE"), time("REFFEREDTIME")},
                    columns({"PATIENTNAME", "HOSPNO", "ADDRESS", "OCCUPATION"}, longText),
                    {integer("AGE"), text("SEX", 10)},
                    columns({"HISTORYOFPRESENTILLNESS", "PHYSICALEXAMINATION",
                             "LATESTPHYSICALEXAMINATION", "COURSEINTHEWARD", "MEDICATIONGIVEN",
                             "LABORATORYEXAMINATION", "PLANS", "REASONFORREFFERAL",
                             "FINALDIAGNOSIS", "NOTEDBY", "MEDICALDIRECTOR", "REFFEREDBY"},
                            longText),
                    stamps()})};
}

// The course in the ward: many orders per admission.
Table doctorsOrders() {
    return {"HIS_DOCTORSORDER",
            concat({{identity(), floating("HOSPITALRECNO"),
                     // varchar here, unlike the char(1) flags of the other tables.
                     text("CANCELLED", 1), dateTime("DATECREATED"), integer("CREATEDBY"),
                     dateTime("CREATEDDATETIME"), integer("UPDATEDBY"), dateTime("UPDATEDATETIME")},
                    cancellationStamps(),
                    {fixedText("ORDERTYPE", 1), integer("ORDERVALIDATEBY"),
                     dateTime("ORDERVALIDATEDDATETIME"), dateTime("DATEORDERED"),
                     integer("ORDERREQUESTEDBY"), flag("VALIDATE"), text("DOCTORSORDER", 2000),
                     text("STATUS", 30), flag("EXCLUDE"), dateTime("TIMEIN")},
                    // The nursing side's columns; KIV never touches them.
                    {integer("NURSEID"), dateTime("NURSEDATETIME"), flag("NURSEVALIDATE")},
                    columns({"NURSENOTE", "PROGRESSNOTE", "IVF", "DIAGNOSTICS", "REMARKS",
                             "MEDICATION"},
                            longText)})};
}

// The drugs and medicines generated from the pharmacy's sales: many per admission.
Table drugRecord() {
    return {"HIS_PHICDRUGS",
            concat({{identity(), floating("HOSPID"), floating("QTY"), text("DOSSAGE", 30),
                     integer("FREQUENCYID"), integer("ROUTEID"), text("FREQNAME", 100),
                     text("ROUTENAME", 100), decimal("COST")},
                    columns({"UNIT", "STRENGTH", "FORM", "PACKAGE", "DRUGCODE"}, 50, text),
                    {flag("ISMANUAL"), flag("CANCELLED")},
                    cancellationStamps(),
                    {text("GENERIC", 500), text("DRUGDESCRIPTION", 500), integer("INVID"),
                     text("ITEMDESCRIPTION", 255), dateTime("DATEGENERATED"),
                     integer("GENERATEDBY")}})};
}

// The admission's diagnoses, copied from the ICD catalogue: many per admission.
Table diagnoses() {
    return {"HIS_ICDRECORD",
            concat({{identity(), real("HOSPITALRECORDID"), integer("ICDID"), fixedText("CODE", 30),
                     fixedText("DESCRIPTION", 255), flag("CANCELLED")},
                    stamps(),
                    cancellationStamps(),
                    {flag("REPORTABLE"), flag("GROUPING"), flag("PRIMARY1"), integer("ORDERING"),
                     integer("CRORDER")}})};
}

// Clinical documents that KIV keeps for each admission. The link to the
// admission is typed differently from table to table, as the hospital has it.
std::vector<Table> clinicalDocumentTables() {
    return {clinicalSummary(), doctorsOrders(),          drugRecord(),       maternityRecord(),
            obHistory(),       patientsClinicalRecord(), dischargeSummary(), medicalAbstract(),
            referralForm(),    referralLetter(),         diagnoses()};
}

// KIV's own tables, beside the hospital system's and never part of them: what
// the hospital system has no column for. The hospital adds them from the T-SQL
// script; KIV creates nothing on a configured server.
std::vector<Table> kivTables() {
    // One row per clinical summary, keyed by the summary's ID.
    return {{"KIV_CF4VITALS",
             concat({{bigint("ID"), text("HEIGHT", 6), text("WEIGHT", 6)}, stamps()})}};
}

} // namespace

QStringList signsAndSymptomsColumns() {
    QStringList names;
    for (const signsAndSymptoms::Sign& sign : signsAndSymptoms::signs())
        names << sign.column;
    return names;
}

const std::vector<Table>& hospitalTables() {
    static const std::vector<Table> tables = [] {
        std::vector<Table> all;
        for (auto&& area :
             {admissionTables(), userTables(), hospitalParticularsTables(), pharmacyTables(),
              inventoryTables(), clinicalDocumentTables(), kivTables()})
            all.insert(all.end(), area.begin(), area.end());
        return all;
    }();
    return tables;
}

} // namespace kiv::schema
