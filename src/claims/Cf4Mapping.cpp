// The CF4 document (EPCB 1.20): every attribute with its source. Values are
// the insurer's fixed defaults, our columns, or the library codes of our
// check boxes; attributes the insurer leaves without meaning are sent empty.
#include "claims/Cf4Mapping.h"

#include "claims/Cf4Case.h"
#include "data/Cf4Items.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace kiv {

namespace {

using Value = std::function<QString(const Cf4Item&)>;

// ---- Library codes of our check boxes ------------------------------------

// One body system of the examination: its PEMISC and PESPECIFIC attributes;
// its boxes and its "Others" text, sent as code 99, are the system's items.
struct ExamLibrary {
    // The PEMISC attribute that carries this system's codes, one code per round.
    const char* idAttribute;
    // The PESPECIFIC attribute that carries the system's "Others" text.
    const char* remarkAttribute;
    // The index passed to examSystem to get the system's boxes and its "Others" column.
    int system;
};

// The systems are looked up by attribute name, so the order of these entries does not set the
// output order. Rectal has no entry and is sent empty.
const std::vector<ExamLibrary> examLibraries = {
    {"pSkinId", "pSkinRem", 7},   {"pHeentId", "pHeentRem", 5},     {"pChestId", "pChestRem", 1},
    {"pHeartId", "pHeartRem", 2}, {"pAbdomenId", "pAbdomenRem", 0}, {"pNeuroId", "pNeuroRem", 6},
    {"pGuId", "pGuRem", 4},
};

// The library codes of the ticked items, in the library's order: by number,
// the lettered codes last.
QStringList tickedCodes(const Cf4Case& c, std::span<const Cf4CheckItem> items) {
    // A ticked item that has no library code is left out.
    std::vector<const Cf4CheckItem*> ticked;
    for (const Cf4CheckItem& item : items)
        if (!item.ecf4Code.isEmpty() && c.ticked(item.column))
            ticked.push_back(&item);
    // Numbers compare numerically, and every non-number ranks after all of them. For example,
    // ticked codes 12, A and 3 come out as 3, 12, A. The stable sort keeps the library's order
    // among equal ranks.
    const auto rank = [](const Cf4CheckItem* item) {
        bool numeric = false;
        const int number = item->ecf4Code.toInt(&numeric);
        return numeric ? number : std::numeric_limits<int>::max();
    };
    std::ranges::stable_sort(ticked, {}, rank);
    QStringList codes;
    for (const Cf4CheckItem* item : ticked)
        codes << item->ecf4Code;
    return codes;
}

// The code sent for a system whose "Others" text is filled. It always comes last, after the ranked
// box codes.
const QString others = QStringLiteral("99");
// Drug code and generic name of the single record sent when the admission has no saved drug.
const QString noMedicineCode = QStringLiteral("NOMED0000000000000000000000000");
const QString noMedicineName =
    QStringLiteral("DRUGS AND MEDICINES NOT NEEDED DURING THIS PARTICULAR EPISODE OF CARE");
// Fills the salt, strength, form, unit and package codes of the no-medicine record.
const QString notApplicableCode = QStringLiteral("00000");
constexpr int createdByWidth = 30;

// Accepts only the ten ASCII digits, unlike QChar::isDigit, which also accepts digits of other
// scripts.
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Keeps only the digits, so 12-345-6 becomes 123456.
QString pinDigits(QString pin) {
    pin.removeIf([](QChar c) { return !isAsciiDigit(c); });
    return pin;
}

// The box codes come first, then 99 when the system's "Others" text is not empty.
QStringList findings(const Cf4Case& c, const ExamLibrary& library) {
    const ExamSystem& system = examSystem(library.system);
    QStringList codes = tickedCodes(c, system.boxes());
    if (!c.summaryText(system.others).isEmpty())
        codes << others;
    return codes;
}

// ---- Value sources ----------------------------------------------------------

QString isoDate(const QVariant& value) {
    // A null or unparsable value gives an empty attribute, not an invalid date text.
    const QDate date = value.toDate();
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// The text is converted once and held by the lambda.
Value fixed(const char* text) {
    return [value = QString::fromLatin1(text)](const Cf4Item&) { return value; };
}
// The lambda keeps the column pointer. Every caller passes a string literal, which lives for the
// whole program.
Value admission(const char* column) {
    return [column](const Cf4Item& i) { return i.c.admissionText(QLatin1String(column)); };
}
Value admissionDate(const char* column) {
    return
        [column](const Cf4Item& i) { return isoDate(i.c.admissionValue(QLatin1String(column))); };
}
Value summary(const char* column) {
    return [column](const Cf4Item& i) { return i.c.summaryText(QLatin1String(column)); };
}
// A text that belongs to a box: sent only while the box is ticked.
Value summaryWhenTicked(const char* box, const char* column) {
    return [box, column](const Cf4Item& i) {
        return i.c.ticked(QLatin1String(box)) ? i.c.summaryText(QLatin1String(column)) : QString();
    };
}
// The menstrual and pregnancy history are a woman's: the editor's box says
// "not applicable" when ticked, and for a man they never apply.
bool obApplicable(const Cf4Item& i) {
    // With an unknown sex the history does not apply either.
    return !i.c.ticked(QStringLiteral("OBAPPLICABLE")) && cf4Sex(i.c) == QLatin1String("F");
}
Value obNumber(const char* column) {
    return [column](const Cf4Item& i) {
        return obApplicable(i) ? i.c.summaryText(QLatin1String(column)) : QString();
    };
}

// The admission id serves as both the case number and the transaction number.
QString caseNumber(const Cf4Item& i) {
    return QString::number(i.c.admission.value());
}
// The year of the export day, not of the admission.
QString year(const Cf4Item& i) {
    return QString::number(i.header.today.year());
}

QString memberPin(const Cf4Item& i) {
    return i.c.admissionText(QStringLiteral("PHICIDNO"));
}
QString patientPin(const Cf4Item& i) {
    return cf4PatientPin(i.c);
}
// A PIN is the same written with or without its dashes.
QString patientType(const Cf4Item& i) {
    // Comparing digits only: with no member PIN the type is NM without an own PIN and MM with one.
    // With a member PIN, an empty own PIN or the same digits give MM, and other digits give DD;
    // for example, 12-3 and 123 both give MM.
    const QString own = pinDigits(i.c.admissionText(QStringLiteral("PHICPATIDNO")));
    const QString member = pinDigits(memberPin(i));
    if (member.isEmpty())
        return own.isEmpty() ? QStringLiteral("NM") : QStringLiteral("MM");
    return own.isEmpty() || own == member ? QStringLiteral("MM") : QStringLiteral("DD");
}

// A pair or the insurer's 1/1 (not available): never half of one.
Value bloodPressure(const char* column) {
    // When either reading is missing, both attributes are sent as 1.
    return [column](const Cf4Item& i) {
        return cf4BloodPressurePair(i.c) ? i.c.summaryText(QLatin1String(column))
                                         : QStringLiteral("1");
    };
}

// The altered-sensorium text alone also describes an altered sensorium.
bool alteredSensorium(const Cf4Item& i) {
    return i.c.ticked(QStringLiteral("GENALTEREDSENSORIUM")) ||
           !i.c.summaryText(QStringLiteral("GENALTEREDSENSORIUMTXT")).isEmpty();
}
// An altered sensorium outranks awake and gives 2. Neither gives an empty value.
QString generalSurvey(const Cf4Item& i) {
    if (alteredSensorium(i))
        return QStringLiteral("2");
    return i.c.ticked(QStringLiteral("GENAWAKE")) ? QStringLiteral("1") : QString();
}
QString generalSurveyRemarks(const Cf4Item& i) {
    return alteredSensorium(i) ? i.c.summaryText(QStringLiteral("GENALTEREDSENSORIUMTXT"))
                               : QString();
}

// The insurer keeps at most 30 characters of the user's name; a cut word
// would misname the user, so the cut falls between words.
QString createdBy(const Cf4Item& i) {
    // simplified() collapses runs of blanks first. The search starts at index 30, so a blank there
    // still allows a 30-character cut. A name of 35 characters whose last blank within reach is at
    // index 27 keeps its first 27 characters. A name with no blank that early is cut hard at 30.
    const QString name = i.header.createdBy.simplified();
    if (name.size() <= createdByWidth)
        return name;
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '), createdByWidth);
    return blank > 0 ? name.left(blank) : name.left(createdByWidth);
}

// The signs are joined with ";" into one attribute.
QString signsAndSymptomCodes(const Cf4Item& i) {
    return tickedCodes(i.c, signsAndSymptoms::signs()).join(QLatin1Char(';'));
}

// i.index picks the n-th code of this system, where n is a PEMISC round. Rounds beyond the
// system's own codes send an empty value, as does an attribute that is not in examLibraries.
Value finding(const char* attribute) {
    return [attribute](const Cf4Item& i) {
        for (const ExamLibrary& system : examLibraries) {
            if (qstrcmp(system.idAttribute, attribute) != 0)
                continue;
            const QStringList codes = findings(i.c, system);
            return i.index < codes.size() ? codes.at(i.index) : QString();
        }
        return QString();
    };
}

// A system's "Others" text, sent as its remarks.
Value remark(const char* attribute) {
    // An attribute that is not in examLibraries gives an empty remark.
    return [attribute](const Cf4Item& i) {
        for (const ExamLibrary& library : examLibraries)
            if (qstrcmp(library.remarkAttribute, attribute) == 0)
                return i.c.summaryText(examSystem(library.system).others);
        return QString();
    };
}

// The course in the ward: the n-th validated order; none gives empty values.
Value order(const char* column, bool date) {
    // The validated orders are recomputed on every call. An index past them gives an empty value.
    return [column, date](const Cf4Item& i) {
        const std::vector<int> rows = i.c.validatedOrders();
        if (size_t(i.index) >= rows.size())
            return QString();
        const QVariant value = i.c.orderValue(rows[size_t(i.index)], QLatin1String(column));
        return date ? isoDate(value) : value.toString().trimmed();
    };
}

// A drug of the saved record, or the no-medicine record's value.
Value drug(QString noMedicine, std::function<QString(const Cf4Case&, int row)> saved) {
    // A negative index marks the no-medicine record. Any other index must lie within drugRows,
    // since it is used unchecked.
    return [noMedicine, saved](const Cf4Item& i) {
        return i.index < 0 ? noMedicine : saved(i.c, i.c.drugRows[size_t(i.index)]);
    };
}
Value drugColumn(const char* column, const QString& noMedicine) {
    return drug(noMedicine, [column](const Cf4Case& c, int row) {
        return c.drugText(row, QLatin1String(column));
    });
}

// A drug outside the library sends empty codes but still sends its name.
Value libraryCode(const char* column, const QString& noMedicine) {
    return drug(noMedicine, [column](const Cf4Case& c, int row) {
        return cf4InLibrary(c, row) ? c.drugText(row, QLatin1String(column)) : QString();
    });
}

// Always two decimals, so 37.5 is written as 37.50.
QString amount(double value) {
    return QString::number(value, 'f', 2);
}

// QTY times COST; for example, 3 and 12.5 give 37.50.
QString drugTotal(const Cf4Case& c, int row) {
    return amount(c.drugValue(row, QStringLiteral("QTY")).toDouble() *
                  c.drugValue(row, QStringLiteral("COST")).toDouble());
}

// Up to 15 significant digits with no trailing zeros: 2.0 becomes 2, and 0.5 stays 0.5.
QString drugQuantity(const Cf4Case& c, int row) {
    return QString::number(c.drugValue(row, QStringLiteral("QTY")).toDouble(), 'g', 15);
}

// Without a generation date, the admission date is used.
QString drugDate(const Cf4Case& c, int row) {
    const QString generated = isoDate(c.drugValue(row, QStringLiteral("DATEGENERATED")));
    return generated.isEmpty() ? isoDate(c.admissionValue(QStringLiteral("DATETIMEADMITTED")))
                               : generated;
}

// ---- The table ----------------------------------------------------------------

void add(std::vector<Cf4Attribute>& table, const char* element,
         std::initializer_list<std::pair<const char*, Value>> attributes) {
    // Attributes are appended in the listed order, which cf4AttributesOf keeps within each
    // element.
    for (const auto& [name, value] : attributes)
        table.push_back({QLatin1String(element), QLatin1String(name), value});
}

// Attributes the insurer gives no meaning in a CF4: present and empty.
void blank(std::vector<Cf4Attribute>& table, const char* element, const char* names) {
    // The names must be separated by single blanks, since two blanks in a row would produce an
    // attribute with an empty name.
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' ')))
        table.push_back({QLatin1String(element), name, fixed("")});
}

// Every element but the containers and LABRESULT ends with these two.
void unvalidated(std::vector<Cf4Attribute>& table, const char* element) {
    add(table, element, {{"pReportStatus", fixed("U")}, {"pDeficiencyRemarks", fixed("")}});
}

// The two identifiers come in a different order from element to element, so the caller chooses
// which goes first.
void identifiers(std::vector<Cf4Attribute>& table, const char* element, bool transFirst) {
    if (transFirst)
        add(table, element, {{"pHciTransNo", caseNumber}, {"pHciCaseNo", caseNumber}});
    else
        add(table, element, {{"pHciCaseNo", caseNumber}, {"pHciTransNo", caseNumber}});
}

// The certification id fills both pUsername and pCertificationId.
void enlistment(std::vector<Cf4Attribute>& t) {
    add(t, "EPCB",
        {{"pUsername", [](const Cf4Item& i) { return i.header.certificationId; }},
         {"pPassword", fixed("")},
         {"pHciAccreNo", [](const Cf4Item& i) { return i.header.accreditation; }},
         {"pEnlistTotalCnt", fixed("")},
         {"pProfileTotalCnt", fixed("")},
         {"pSoapTotalCnt", fixed("")},
         {"pEmrId", fixed("")},
         {"pCertificationId", [](const Cf4Item& i) { return i.header.certificationId; }},
         {"pHciTransmittalNumber", fixed("")}});
    add(t, "ENLISTMENT",
        {{"pEClaimId", [](const Cf4Item& i) { return i.header.claimId; }},
         {"pEClaimsTransmittalId", [](const Cf4Item& i) { return i.header.transmittalId; }}});
    // The identifiers sit between the claim ids and pEffYear, which is why this add is split.
    identifiers(t, "ENLISTMENT", false);
    add(t, "ENLISTMENT",
        {{"pEffYear", year},
         {"pEnlistStat", fixed("1")},
         {"pEnlistDate", admissionDate("DATETIMEADMITTED")},
         {"pPackageType", fixed("A")}});
    blank(t, "ENLISTMENT",
          "pMemPin pMemFname pMemMname pMemLname pMemExtname pMemDob pMemCat pMemNcat");
    add(t, "ENLISTMENT",
        {{"pPatientPin", patientPin},
         {"pPatientFname", admission("FIRSTNAME")},
         {"pPatientMname", admission("MIDDLENAME")},
         {"pPatientLname", admission("LASTNAME")},
         {"pPatientExtname", admission("SUFFIX")},
         {"pPatientType", patientType},
         {"pPatientSex", [](const Cf4Item& i) { return cf4Sex(i.c); }},
         {"pPatientContactno", fixed("NA")},
         {"pPatientDob", admissionDate("DOB")},
         {"pPatientAddbrgy", admission("BARANGAY")},
         {"pPatientAddmun", admission("CITY")},
         {"pPatientAddprov", admission("PROVINCE")},
         {"pPatientAddreg", fixed("")},
         {"pPatientAddzipcode", admission("ZIPCODE")},
         {"pCivilStatus", fixed("U")},
         {"pWithConsent", fixed("X")},
         {"pWithLoa", fixed("X")},
         {"pWithDisability", fixed("X")},
         {"pDependentType", fixed("X")},
         {"pTransDate", [](const Cf4Item& i) { return i.header.today.toString(Qt::ISODate); }},
         {"pCreatedBy", createdBy},
         {"pReportStatus", fixed("U")},
         {"pDeficiencyRemarks", fixed("")},
         {"pAvailFreeService", fixed("X")}});
}

// PEPERT, PEMISC, PESPECIFIC, DIAGNOSTIC, MANAGEMENT and ADVICE serve both
// the profile and the consultation, with the same values.
void examination(std::vector<Cf4Attribute>& t) {
    add(t, "PEPERT",
        {{"pSystolic", bloodPressure("SYSTOLIC")},
         {"pDiastolic", bloodPressure("DIALOTIC")},
         {"pHr", summary("VITALHR")},
         {"pRr", summary("VITALRR")},
         {"pTemp", summary("VITALTEMP")},
         {"pHeight", summary("HEIGHT")},
         {"pWeight", summary("WEIGHT")}});
    // Appended after the vitals so that these three come in that position.
    blank(t, "PEPERT", "pVision pLength pHeadCirc");
    unvalidated(t, "PEPERT");
    // Each value depends on i.index, so the element is written once per round counted by
    // cf4FindingRounds.
    add(t, "PEMISC",
        {{"pSkinId", finding("pSkinId")},
         {"pHeentId", finding("pHeentId")},
         {"pChestId", finding("pChestId")},
         {"pHeartId", finding("pHeartId")},
         {"pAbdomenId", finding("pAbdomenId")},
         {"pNeuroId", finding("pNeuroId")},
         {"pGuId", finding("pGuId")},
         {"pRectalId", fixed("")}});
    unvalidated(t, "PEMISC");
    add(t, "PESPECIFIC",
        {{"pSkinRem", remark("pSkinRem")},
         {"pHeentRem", remark("pHeentRem")},
         {"pChestRem", remark("pChestRem")},
         {"pHeartRem", remark("pHeartRem")},
         {"pAbdomenRem", remark("pAbdomenRem")},
         {"pNeuroRem", remark("pNeuroRem")},
         {"pRectalRem", fixed("")},
         {"pGuRem", remark("pGuRem")}});
    unvalidated(t, "PESPECIFIC");
    add(t, "DIAGNOSTIC", {{"pDiagnosticId", fixed("0")}, {"pOthRemarks", fixed("")}});
    unvalidated(t, "DIAGNOSTIC");
    add(t, "MANAGEMENT", {{"pManagementId", fixed("0")}, {"pOthRemarks", fixed("")}});
    unvalidated(t, "MANAGEMENT");
    add(t, "ADVICE", {{"pRemarks", fixed("NA")}});
    unvalidated(t, "ADVICE");
}

void profile(std::vector<Cf4Attribute>& t) {
    identifiers(t, "PROFILE", true);
    // The profile sends pPatientType empty, while SOAP below computes it.
    add(t, "PROFILE",
        {{"pPatientPin", patientPin},
         {"pPatientType", fixed("")},
         {"pMemPin", fixed("")},
         {"pProfDate", admissionDate("DATETIMEADMITTED")},
         {"pRemarks", fixed("")},
         {"pEffYear", year},
         {"pProfileATC", fixed("CF4")}});
    unvalidated(t, "PROFILE");
    blank(t, "OINFO",
          "pPatientPob pPatientAge pPatientOccupation pPatientEducation pPatientReligion "
          "pPatientMotherMnln pPatientMotherMnmi pPatientMotherFn pPatientMotherExtn "
          "pPatientMotherBday pPatientFatherLn pPatientFatherMi pPatientFatherFn "
          "pPatientFatherExtn pPatientFatherBday");
    unvalidated(t, "OINFO");
    blank(t, "MEDHIST", "pMdiseaseCode");
    unvalidated(t, "MEDHIST");
    add(t, "MHSPECIFIC",
        {{"pMdiseaseCode", fixed("")}, {"pSpecificDesc", summary("PERTINENTMEDHISTORY")}});
    unvalidated(t, "MHSPECIFIC");
    blank(t, "SURGHIST", "pSurgDesc pSurgDate");
    unvalidated(t, "SURGHIST");
    blank(t, "FAMHIST", "pMdiseaseCode");
    unvalidated(t, "FAMHIST");
    blank(t, "FHSPECIFIC", "pMdiseaseCode pSpecificDesc");
    unvalidated(t, "FHSPECIFIC");
    blank(t, "SOCHIST", "pIsSmoker pNoCigpk pIsAdrinker pNoBottles pIllDrugUser");
    unvalidated(t, "SOCHIST");
    blank(t, "IMMUNIZATION",
          "pChildImmcode pYoungwImmcode pPregwImmcode pElderlyImmcode pOtherImm");
    unvalidated(t, "IMMUNIZATION");
    // MENSHIST is built in pieces so that the blank attributes and the two computed ones keep
    // their interleaved order.
    blank(t, "MENSHIST", "pMenarchePeriod");
    add(t, "MENSHIST",
        {{"pLastMensPeriod", [](const Cf4Item& i) {
              return obApplicable(i) ? isoDate(i.c.summaryValue(QStringLiteral("LMP"))) : QString();
          }}});
    blank(t, "MENSHIST",
          "pPeriodDuration pMensInterval pPadsPerDay pOnsetSexIc pBirthCtrlMethod pIsMenopause "
          "pMenopauseAge");
    // The box says "not applicable" when ticked.
    add(t, "MENSHIST", {{"pIsApplicable", [](const Cf4Item& i) {
                             return obApplicable(i) ? QStringLiteral("Y") : QStringLiteral("N");
                         }}});
    unvalidated(t, "MENSHIST");
    // Every count is empty unless the history applies.
    add(t, "PREGHIST",
        {{"pPregCnt", obNumber("GRAVIDITY")},
         {"pDeliveryCnt", obNumber("PARITY")},
         {"pDeliveryTyp", fixed("")},
         {"pFullTermCnt", obNumber("FULLTERM")},
         {"pPrematureCnt", obNumber("PREMATURE")},
         {"pAbortionCnt", obNumber("ABORTION")},
         {"pLivChildrenCnt", obNumber("LIVING")},
         {"pWPregIndhyp", fixed("")},
         {"pWFamPlan", fixed("")}});
    unvalidated(t, "PREGHIST");
    blank(t, "BLOODTYPE", "pBloodType pBloodRh");
    unvalidated(t, "BLOODTYPE");
    // The code and its remarks are both driven by alteredSensorium, so the remarks are sent only
    // with code 2.
    add(t, "PEGENSURVEY",
        {{"pGenSurveyId", generalSurvey}, {"pGenSurveyRem", generalSurveyRemarks}});
    unvalidated(t, "PEGENSURVEY");
    // The NCD questions are always sent present and empty.
    blank(t, "NCDQANS",
          "pQid1_Yn pQid2_Yn pQid3_Yn pQid4_Yn pQid5_Ynx pQid6_Yn pQid7_Yn pQid8_Yn pQid9_Yn "
          "pQid10_Yn pQid11_Yn pQid12_Yn pQid13_Yn pQid14_Yn pQid15_Yn pQid16_Yn pQid17_Abcde "
          "pQid18_Yn pQid19_Yn pQid19_Fbsmg pQid19_Fbsmmol pQid19_Fbsdate pQid20_Yn "
          "pQid20_Choleval pQid20_Choledate pQid21_Yn pQid21_Ketonval pQid21_Ketondate "
          "pQid22_Yn pQid22_Proteinval pQid22_Proteindate pQid23_Yn pQid24_Yn");
    unvalidated(t, "NCDQANS");
}

void consultation(std::vector<Cf4Attribute>& t) {
    identifiers(t, "SOAP", true);
    add(t, "SOAP",
        {{"pPatientPin", patientPin},
         {"pPatientType", patientType},
         {"pMemPin", fixed("")},
         {"pSoapDate", admissionDate("DATETIMEADMITTED")},
         {"pEffYear", year},
         {"pSoapATC", fixed("CF4")}});
    unvalidated(t, "SOAP");
    // The chief complaint comes from the admission, and the rest from the summary.
    add(t, "SUBJECTIVE",
        {{"pChiefComplaint", admission("CHIEFCOMPLAINT")},
         {"pIllnessHistory", summary("HISTORYOFPRESENTILLNESS")},
         {"pOtherComplaint", summaryWhenTicked("PERTINENT_OTHERS", "PERTINENT_OTHERS_STATE")},
         {"pSignsSymptoms", signsAndSymptomCodes},
         {"pPainSite", summaryWhenTicked("PAIN", "PAIN_SITE")}});
    unvalidated(t, "SUBJECTIVE");
    // Every consultation sends the single ICD code 000.
    add(t, "ICDS", {{"pIcdCode", fixed("000")}});
    unvalidated(t, "ICDS");
}

void courseInTheWard(std::vector<Cf4Attribute>& t) {
    identifiers(t, "COURSEWARD", false);
    // One pair per validated order, selected by i.index.
    add(t, "COURSEWARD",
        {{"pDateAction", order("DATEORDERED", true)},
         {"pDoctorsAction", order("DOCTORSORDER", false)}});
    unvalidated(t, "COURSEWARD");
}

// No laboratory result travels with a CF4: every test is "not applicable".
void laboratory(std::vector<Cf4Attribute>& t) {
    blank(t, "LABRESULT", "pHciCaseNo pPatientPin pPatientType pMemPin pEffYear");
    // Each test element gets its header attributes, its result attributes and a closing set with
    // pIsApplicable N. SPUTUM alone has the extra pDataCollection, placed between the header and
    // the results.
    const char* const tests[][2] = {
        {"CBC",
         "pHematocrit pHemoglobinG pHemoglobinMmol pMhcPg pMhcFmol pMchcGhb pMchcMmol pMcvUm "
         "pMcvFl pWbc1000 pWbc10 pMyelocyte pNeutrophilsBnd pNeutrophilsSeg pLymphocytes "
         "pMonocytes pEosinophils pBasophils pPlatelet"},
        {"URINALYSIS",
         "pGravity pAppearance pColor pGlucose pProteins pKetones pPh pRbCells pWbCells pBacteria "
         "pCrystals pBladderCell pSquamousCell pTubularCell pBroadCasts pEpithelialCast "
         "pGranularCast pHyalineCast pRbcCast pWaxyCast pWcCast pAlbumin pPusCells"},
        {"CHESTXRAY", "pFindings pRemarksFindings pObservation pRemarksObservation"},
        {"SPUTUM", "pFindings pRemarks pNoPlusses"},
        {"LIPIDPROF", "pLdl pHdl pTotal pCholesterol pTriglycerides"},
        {"FBS", "pGlucoseMg pGlucoseMmol"},
        {"ECG", "pFindings pRemarks"},
        {"FECALYSIS", "pColor pConsistency pRbc pWbc pOva pParasite pBlood pOccultBlood pPusCells"},
        {"PAPSSMEAR", "pFindings pImpression"},
        {"OGTT",
         "pExamFastingMg pExamFastingMmol pExamOgttOneHrMg pExamOgttOneHrMmol pExamOgttTwoHrMg "
         "pExamOgttTwoHrMmol"},
    };
    for (const auto& [test, results] : tests) {
        blank(t, test, "pHciTransNo pReferralFacility pLabDate");
        if (qstrcmp(test, "SPUTUM") == 0)
            add(t, test, {{"pDataCollection", fixed("X")}});
        blank(t, test, results);
        add(t, test,
            {{"pDateAdded", fixed("")},
             {"pIsApplicable", fixed("N")},
             {"pModule", fixed("")},
             {"pDiagnosticLabFee", fixed("")},
             {"pCoPay", fixed("")}});
        unvalidated(t, test);
    }
}

void medicines(std::vector<Cf4Attribute>& t) {
    identifiers(t, "MEDICINE", false);
    // Every value has two sources: the saved drug at i.index, or the no-medicine record's fixed
    // value when the index is negative.
    add(t, "MEDICINE",
        {{"pDrugCode", libraryCode("LIBRARYCODE", noMedicineCode)},
         {"pGenericName", drug(noMedicineName, cf4DrugName)},
         {"pGenericCode", libraryCode("GENCODE", QStringLiteral("NOMED"))},
         {"pSaltCode", libraryCode("SALTCODE", notApplicableCode)},
         {"pStrengthCode", libraryCode("STRENGTHCODE", notApplicableCode)},
         {"pFormCode", libraryCode("FORMCODE", notApplicableCode)},
         {"pUnitCode", libraryCode("UNITCODE", notApplicableCode)},
         {"pPackageCode", libraryCode("PACKAGECODE", notApplicableCode)},
         {"pRoute", drugColumn("ROUTENAME", QStringLiteral("-"))},
         {"pQuantity", drug(QStringLiteral("0"), drugQuantity)},
         {"pActualUnitPrice", fixed("")},
         {"pCoPayment", fixed("")},
         {"pTotalAmtPrice", drug(QStringLiteral("0.00"), drugTotal)},
         {"pInstructionQuantity", fixed("")},
         {"pInstructionStrength", fixed("")},
         {"pInstructionFrequency", drugColumn("FREQNAME", QStringLiteral("-"))},
         {"pPrescPhysician", fixed("")},
         {"pIsApplicable",
          [](const Cf4Item& i) { return i.index < 0 ? QStringLiteral("N") : QStringLiteral("Y"); }},
         // The no-medicine record is dated the day of admission.
         {"pDateAdded",
          [](const Cf4Item& i) {
              return i.index < 0 ? isoDate(i.c.admissionValue(QStringLiteral("DATETIMEADMITTED")))
                                 : drugDate(i.c, i.c.drugRows[size_t(i.index)]);
          }},
         {"pModule", fixed("CF4")}});
    unvalidated(t, "MEDICINE");
}

// The order of these calls sets the order of the elements in the table.
std::vector<Cf4Attribute> buildTable() {
    std::vector<Cf4Attribute> table;
    enlistment(table);
    profile(table);
    examination(table);
    consultation(table);
    courseInTheWard(table);
    laboratory(table);
    medicines(table);
    return table;
}

} // namespace

const std::vector<Cf4Attribute>& cf4Attributes() {
    // Built once, on the first call. C++ guarantees that this static initialisation runs only once
    // even with concurrent callers.
    static const std::vector<Cf4Attribute> table = buildTable();
    return table;
}

std::vector<const Cf4Attribute*> cf4AttributesOf(const QString& element) {
    // Holds pointers into the static table, which stay valid for the rest of the program.
    static const QHash<QString, std::vector<const Cf4Attribute*>> byElement = [] {
        QHash<QString, std::vector<const Cf4Attribute*>> index;
        for (const Cf4Attribute& attribute : cf4Attributes())
            index[attribute.element].push_back(&attribute);
        return index;
    }();
    // An element without attributes gives an empty list.
    return byElement.value(element);
}

int cf4FindingRounds(const Cf4Case& c) {
    // Starts at 1, so PEMISC is written once even when there are no findings. With three skin
    // codes and one chest code there are 3 rounds.
    qsizetype rounds = 1;
    for (const ExamLibrary& system : examLibraries)
        rounds = std::max(rounds, findings(c, system).size());
    return int(rounds);
}

// The dependent's own PIN, else the member's: its digits, without the
// dashes it is often written with.
QString cf4PatientPin(const Cf4Case& c) {
    const QString own = c.admissionText(QStringLiteral("PHICPATIDNO"));
    // The member's PIN is used only when the patient's own PIN is empty.
    return pinDigits(own.isEmpty() ? c.admissionText(QStringLiteral("PHICIDNO")) : own);
}

// Both readings must be present; bloodPressure sends 1 for both otherwise.
bool cf4BloodPressurePair(const Cf4Case& c) {
    return !c.summaryText(QStringLiteral("SYSTOLIC")).isEmpty() &&
           !c.summaryText(QStringLiteral("DIALOTIC")).isEmpty();
}

// The insurer's drug code: generic, salt, strength, form, unit and package,
// five characters each. An uncoded drug ("0" in the record), the hospital's
// own manual codes and codes of any other shape send none: the drug goes by
// its name.
bool cf4InLibrary(const Cf4Case& c, int row) {
    // Six codes of five characters each make 30 characters. An uncoded record's 0, which is 1
    // character, fails this check.
    return c.drugText(row, QStringLiteral("LIBRARYCODE")).size() == 6 * 5 &&
           c.drugText(row, QStringLiteral("ISMANUAL")) != QLatin1String("Y");
}

QString cf4DrugName(const Cf4Case& c, int row) {
    // A filled description wins over the generic name.
    const QString described = c.drugText(row, QStringLiteral("DRUGDESCRIPTION"));
    if (!described.isEmpty())
        return described;
    QString generic = c.drugText(row, QStringLiteral("GENERIC"));
    // The record marks drugs without a library code with a leading "*".
    if (generic.startsWith(QLatin1Char('*')))
        generic.remove(0, 1);
    // For example, *ABC becomes ABC.
    return generic.trimmed();
}

QString cf4Sex(const Cf4Case& c) {
    // The comparison ignores case. Any other value, including an empty one, gives an empty sex.
    const QString sex = c.admissionText(QStringLiteral("SEX")).toUpper();
    if (sex == QLatin1String("M") || sex == QLatin1String("MALE"))
        return QStringLiteral("M");
    if (sex == QLatin1String("F") || sex == QLatin1String("FEMALE"))
        return QStringLiteral("F");
    return QString();
}

} // namespace kiv
