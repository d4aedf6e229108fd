// The CF4 file of an admission: every value where the insurer expects it,
// valid against the insurer's document type, and refused for an unposted
// summary.
#include "claims/Cf4Case.h"
#include "claims/Cf4Export.h"
#include "claims/Cf4Mapping.h"
#include "claims/Cf4Readiness.h"
#include "claims/Cf4Writer.h"
#include "data/Config.h"
#include "data/Database.h"
#include "demo/DemoHospital.h"
#include "support/ClaimFixture.h"
#include "support/DtdCheck.h"
#include "support/QtPrinters.h"
#include "support/TestHospital.h"

#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace kiv {
namespace {

using test::ClaimFixture;

// "ELEMENT#n@attribute": the attribute of the n-th element of that name in
// document order.
QHash<QString, QString> attributesOf(const QString& file) {
    // EXPECT rather than ASSERT: a file that fails to open is recorded as a failure, but a map is
    // still returned, so each caller's lookups go on to report their own mismatches.
    QFile input(file);
    EXPECT_TRUE(input.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&input);
    QHash<QString, QString> values;
    // Counts the start elements seen so far for each name. operator[] inserts 0 for a new name,
    // and the post-increment hands out 0 for the first element and 1 for the second, so three
    // PEMISC elements become PEMISC#0, #1 and #2.
    QHash<QString, int> seen;
    while (!xml.atEnd()) {
        // Only start elements carry attributes, so end elements, text and every other token are
        // skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        const int n = seen[element]++;
        // Builds keys such as "PEMISC#1@pSkinId". Attribute names are unique within one XML
        // element, so no key is written twice.
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            values.insert(QStringLiteral("%1#%2@%3").arg(element).arg(n).arg(attribute.name()),
                          attribute.value().toString());
        // Rewritten at each element of that name, so after the loop it holds the total. After the
        // third PEMISC it reads "3". It cannot clash with an attribute key, which always has "@".
        values.insert(QStringLiteral("%1#count").arg(element), QString::number(seen[element]));
    }
    // A malformed file fails the test with the reader's message. The values read before the error
    // are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return values;
}

// Each test gets a fresh hospital database, the claim fixture seeded into it, and its own
// temporary directory for the exported files. hospital is declared before fixture, so it is built
// first; the fixture is constructed from it.
class Ecf4ExportTest : public testing::Test {
protected:
    // Exports one admission with a fixed certification id, a transaction date of 2026-03-10 and
    // transmittal "TR-9". Without a refusal pointer the export must succeed, shown by empty result
    // text. With one, the text is handed back for the caller to check.
    QString exportTo(qint64 admission, const QString& name, QString* refusal = nullptr,
                     const QString& claim = "CLM-7", const QString& user = "ROSA REYES MD") {
        const QString file = dir.filePath(name);
        // The run arguments are the admission, the output path, the claim number and the
        // transmittal number. The transmittal comes back as pEClaimsTransmittalId.
        const QString refused = Cf4Export(&hospital.db(), "CERT-0042", user, QDate(2026, 3, 10))
                                    .run({AdmissionId(admission), file, claim, "TR-9"})
                                    .text;
        if (refusal)
            *refusal = refused;
        else
            EXPECT_EQ(refused, "");
        // The path is returned even when the export was refused, so callers can assert that no
        // file was left behind.
        return file;
    }

    // An admission of the fixture's kind with a validated order and no
    // medicine: nothing for the insurer to return.
    qint64 addClean(const QVariantMap& admission, const QVariantMap& summary) {
        // Copies the caller's summary, then sets OPD to "Y". Because it is set after the caller's
        // values, it always wins. It ticks a no-medicine category, so the rule asking for a drug
        // or a category is met, and the export writes the NOMED record.
        QVariantMap noMedicine = summary;
        noMedicine.insert("OPD", "Y");
        const qint64 id = fixture.addAdmission(admission, noMedicine);
        // One validated, uncancelled order on day 2 at 8. It avoids the refusal for an empty
        // course in the ward, and gives the single COURSEWARD dated 2026-03-02 seen in the
        // male-patient test.
        hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", id},
                                             {"CANCELLED", "N"},
                                             {"VALIDATE", "Y"},
                                             {"DATEORDERED", ClaimFixture::at(2, 8)},
                                             {"DOCTORSORDER", "ADMIT"}});
        return id;
    }

    // Must stay declared before fixture, which is built from it.
    test::TestHospital hospital;
    ClaimFixture fixture{hospital};
    QTemporaryDir dir;
};

// Exports the fixture's OB admission and checks every mapped attribute one by one, then checks the
// file against the insurer's DTD.
TEST_F(Ecf4ExportTest, EveryValueWhereTheInsurerExpectsIt) {
    const QString file = exportTo(fixture.admission, "obcase.xml");
    const QHash<QString, QString> got = attributesOf(file);
    // The admission's own id serves as both the HCI case number and the transaction number.
    const QString id = QString::number(fixture.admission);
    // Keys use the element's index in document order. A PEMISC element carries attributes for
    // several systems at once, so PEMISC#1@pHeentId is empty while PEMISC#1@pSkinId is "7".
    // PEPERT#1, ADVICE#1 and MANAGEMENT#1 point at the second element of that name.
    const std::pair<const char*, QString> expected[] = {
        // The hospital, the software and the claim.
        {"EPCB#0@pUsername", "CERT-0042"},
        {"EPCB#0@pCertificationId", "CERT-0042"},
        {"EPCB#0@pHciAccreNo", "H91234567"},
        {"EPCB#0@pPassword", ""},
        {"ENLISTMENT#0@pEClaimId", "CLM-7"},
        {"ENLISTMENT#0@pEClaimsTransmittalId", "TR-9"},
        {"ENLISTMENT#0@pHciCaseNo", id},
        {"ENLISTMENT#0@pHciTransNo", id},
        // Fixed defaults.
        {"ENLISTMENT#0@pEffYear", "2026"},
        {"ENLISTMENT#0@pEnlistStat", "1"},
        {"ENLISTMENT#0@pPackageType", "A"},
        {"ENLISTMENT#0@pPatientContactno", "NA"},
        {"ENLISTMENT#0@pCivilStatus", "U"},
        {"ENLISTMENT#0@pWithConsent", "X"},
        {"ENLISTMENT#0@pWithLoa", "X"},
        {"ENLISTMENT#0@pWithDisability", "X"},
        {"ENLISTMENT#0@pDependentType", "X"},
        {"ENLISTMENT#0@pAvailFreeService", "X"},
        {"ENLISTMENT#0@pReportStatus", "U"},
        {"PROFILE#0@pProfileATC", "CF4"},
        {"SOAP#0@pSoapATC", "CF4"},
        {"SOAP#0@pEffYear", "2026"},
        {"ADVICE#1@pRemarks", "NA"},
        {"DIAGNOSTIC#0@pDiagnosticId", "0"},
        {"MANAGEMENT#1@pManagementId", "0"},
        {"ICDS#0@pIcdCode", "000"},
        {"SPUTUM#0@pDataCollection", "X"},
        {"OGTT#0@pIsApplicable", "N"},
        {"MEDICINE#0@pModule", "CF4"},
        // The patient, dates as YYYY-MM-DD.
        {"ENLISTMENT#0@pEnlistDate", "2026-03-02"},
        {"ENLISTMENT#0@pPatientDob", "1990-05-17"},
        {"ENLISTMENT#0@pTransDate", "2026-03-10"},
        {"ENLISTMENT#0@pCreatedBy", "ROSA REYES MD"},
        {"PROFILE#0@pProfDate", "2026-03-02"},
        {"SOAP#0@pSoapDate", "2026-03-02"},
        {"ENLISTMENT#0@pPatientLname", "DELA CRUZ"},
        {"ENLISTMENT#0@pPatientFname", "MARIA"},
        {"ENLISTMENT#0@pPatientMname", "SANTOS"},
        {"ENLISTMENT#0@pPatientSex", "F"},
        {"ENLISTMENT#0@pPatientPin", "010000000002"},
        {"ENLISTMENT#0@pPatientType", "DD"},
        {"SOAP#0@pPatientType", "DD"},
        // The summary; texts with "&", "<" and quotes come back whole.
        {"SUBJECTIVE#0@pChiefComplaint", "FEVER & COUGH <3 DAYS> \"HIGH\""},
        {"SUBJECTIVE#0@pIllnessHistory", fixture.history.trimmed()},
        {"SUBJECTIVE#0@pSignsSymptoms", "9;37;38;X"},
        {"SUBJECTIVE#0@pPainSite", "EPIGASTRIC"},
        {"SUBJECTIVE#0@pOtherComplaint", "CHILLS"},
        {"MHSPECIFIC#0@pSpecificDesc", "ASTHMA;"},
        // The OB case.
        {"MENSHIST#0@pIsApplicable", "Y"},
        {"MENSHIST#0@pLastMensPeriod", "2026-02-01"},
        {"PREGHIST#0@pPregCnt", "3"},
        {"PREGHIST#0@pDeliveryCnt", "2"},
        {"PREGHIST#0@pFullTermCnt", "2"},
        {"PREGHIST#0@pPrematureCnt", "0"},
        {"PREGHIST#0@pAbortionCnt", "1"},
        {"PREGHIST#0@pLivChildrenCnt", "2"},
        // Examination: one finding per system and element, "Others" as 99.
        {"PEPERT#0@pSystolic", "120"},
        {"PEPERT#1@pDiastolic", "80"},
        {"PEPERT#0@pHr", "96"},
        {"PEPERT#0@pRr", "20"},
        {"PEPERT#0@pTemp", "38.5"},
        {"PEPERT#0@pHeight", "162.5"},
        {"PEPERT#0@pWeight", "58"},
        {"PEGENSURVEY#0@pGenSurveyId", "1"},
        {"PEMISC#count", "6"},
        {"PEMISC#0@pSkinId", "5"},
        {"PEMISC#1@pSkinId", "7"},
        {"PEMISC#2@pSkinId", "99"},
        {"PEMISC#0@pHeentId", "11"},
        {"PEMISC#1@pHeentId", ""},
        {"PEMISC#0@pChestId", "6"},
        {"PEMISC#0@pHeartId", "5"},
        {"PEMISC#0@pAbdomenId", "7"},
        {"PEMISC#0@pNeuroId", "6"},
        {"PEMISC#0@pGuId", "1"},
        {"PEMISC#3@pSkinId", "5"},
        {"PESPECIFIC#0@pSkinRem", "MOTTLED TOES"},
        {"PESPECIFIC#1@pSkinRem", "MOTTLED TOES"},
        // The validated orders only.
        {"COURSEWARD#count", "3"},
        {"COURSEWARD#0@pDateAction", "2026-03-02"},
        {"COURSEWARD#0@pDoctorsAction", "ORDER OF DAY 2"},
        {"COURSEWARD#2@pDateAction", "2026-03-04"},
        {"COURSEWARD#1@pHciCaseNo", id},
        // The saved drug with its library codes.
        {"MEDICINE#count", "2"},
        {"MEDICINE#0@pDrugCode", "PARAC0000000047TAB490000000000"},
        {"MEDICINE#0@pGenericName", "PARACETAMOL 500 mg TABLET"},
        {"MEDICINE#0@pGenericCode", "PARAC"},
        {"MEDICINE#0@pStrengthCode", "00047"},
        {"MEDICINE#0@pFormCode", "TAB49"},
        {"MEDICINE#0@pRoute", "ORAL"},
        {"MEDICINE#0@pInstructionFrequency", "EVERY 4 HOURS"},
        {"MEDICINE#0@pQuantity", "10"},
        {"MEDICINE#0@pTotalAmtPrice", "25.00"},
        {"MEDICINE#0@pIsApplicable", "Y"},
        {"MEDICINE#0@pDateAdded", "2026-03-02"},
        // A drug without a library code goes by its name alone.
        {"MEDICINE#1@pDrugCode", ""},
        {"MEDICINE#1@pGenericCode", ""},
        {"MEDICINE#1@pFormCode", ""},
        {"MEDICINE#1@pGenericName", "VITAMIN B COMPLEX"},
        {"MEDICINE#1@pQuantity", "4"},
        {"MEDICINE#1@pTotalAmtPrice", "8.00"},
        {"MEDICINE#1@pDateAdded", "2026-03-03"},
    };
    // "(missing)" as the default tells an absent attribute apart from one written empty, such as
    // pPassword. The key is streamed so a failure names its entry.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(got.value(QLatin1String(key), "(missing)"), value) << key;
    // cf4DtdErrors returns an empty string when every listed file is valid.
    EXPECT_EQ(test::cf4DtdErrors({file}), "");
}

// The codes go in the library's own order, not in the order of the boxes on
// the pages (Constipation is 7 and Chest pain 8; Intercostal rib retraction
// is the chest's 3).
TEST_F(Ecf4ExportTest, CodesInTheLibrarysOrder) {
    // The ticked symptoms and chest findings are given in an order different from their codes.
    // CHESTEN "N" shows that an unticked box adds no code.
    const qint64 admission = addClean({}, {{"CHESTPAIN", "Y"},
                                           {"CONSTIPATION", "Y"},
                                           {"HEMATURIA", "Y"},
                                           {"HEMATEMESIS", "Y"},
                                           {"SEIZURES", "Y"},
                                           {"SWEATS", "Y"},
                                           {"CHESTEN", "N"},
                                           {"CHESTASYM", "Y"},
                                           {"CHESTWHEEZING", "Y"},
                                           {"CHESTINTER", "Y"}});
    const QHash<QString, QString> got = attributesOf(exportTo(admission, "order.xml"));
    // Codes are joined by ";" in ascending numeric order, so 7 (constipation) comes before 8
    // (chest pain), whatever order the boxes sit in on the form.
    EXPECT_EQ(got.value("SUBJECTIVE#0@pSignsSymptoms"), "7;8;19;20;32;33;37");
    // One chest code per PEMISC element, ascending: the first three elements carry 3, 5 and 7.
    EXPECT_EQ(QStringList({got.value("PEMISC#0@pChestId"), got.value("PEMISC#1@pChestId"),
                           got.value("PEMISC#2@pChestId")}),
              QStringList({"3", "5", "7"}));
}

// A male patient with no drug and a single order. The file must still be complete: no menstrual or
// pregnancy data, and the NOMED medicine record in place of drugs.
TEST_F(Ecf4ExportTest, NoMedicineRecordForAMalePatient) {
    // SEX "MALE" must come out as "M". With no patient number of his own, the member number stands
    // as his PIN, with dashes removed: "01-000000001-1" becomes "010000000011". He is exported as
    // patient type MM, where the fixture's patient is DD.
    const qint64 admission = addClean(
        {{"SEX", "MALE"}, {"PHICIDNO", "01-000000001-1"}, {"PHICPATIDNO", QVariant()}}, {});
    const QString file = exportTo(admission, "nomed.xml");
    const QHash<QString, QString> got = attributesOf(file);
    // The NOMED record has a fixed 30-character code, "-" for route and frequency, zero quantity
    // and price, and pIsApplicable "N". It is dated on the admission day.
    const std::pair<const char*, QString> expected[] = {
        {"ENLISTMENT#0@pPatientSex", "M"},
        {"ENLISTMENT#0@pPatientPin", "010000000011"},
        {"ENLISTMENT#0@pPatientType", "MM"},
        {"MENSHIST#0@pIsApplicable", "N"},
        {"MENSHIST#0@pLastMensPeriod", ""},
        {"PREGHIST#0@pPregCnt", ""},
        {"PEMISC#count", "2"},
        {"COURSEWARD#count", "1"},
        {"COURSEWARD#0@pDateAction", "2026-03-02"},
        {"MEDICINE#count", "1"},
        {"MEDICINE#0@pDrugCode", "NOMED0000000000000000000000000"},
        {"MEDICINE#0@pGenericCode", "NOMED"},
        {"MEDICINE#0@pSaltCode", "00000"},
        {"MEDICINE#0@pPackageCode", "00000"},
        {"MEDICINE#0@pRoute", "-"},
        {"MEDICINE#0@pInstructionFrequency", "-"},
        {"MEDICINE#0@pQuantity", "0"},
        {"MEDICINE#0@pTotalAmtPrice", "0.00"},
        {"MEDICINE#0@pIsApplicable", "N"},
        {"MEDICINE#0@pDateAdded", "2026-03-02"},
        {"MEDICINE#0@pGenericName",
         "DRUGS AND MEDICINES NOT NEEDED DURING THIS PARTICULAR EPISODE OF CARE"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(got.value(QLatin1String(key), "(missing)"), value) << key;
    EXPECT_EQ(test::cf4DtdErrors({file}), "");
}

// Where the insurer's data dictionary asks more than its document type.
TEST_F(Ecf4ExportTest, TheDictionarysRulesInTheFile) {
    // A man whose box leaves the menstrual history applicable, his PIN with
    // and without dashes, drowsy without the box ticked.
    const qint64 man =
        addClean({{"SEX", "M"}, {"PHICIDNO", "01-000000001-1"}, {"PHICPATIDNO", "010000000011"}},
                 {{"OBAPPLICABLE", "N"},
                  {"LMP", ClaimFixture::at(1, 0)},
                  {"GRAVIDITY", "1"},
                  {"GENAWAKE", "N"},
                  {"GENALTEREDSENSORIUMTXT", "DROWSY"}});
    // A child of two, whose blood pressure is not taken.
    const qint64 child = addClean({{"DOB", QDateTime(QDate(2024, 1, 5), QTime(0, 0))}},
                                  {{"SYSTOLIC", QVariant()}, {"DIALOTIC", QVariant()}});
    // The user name is cut to "MA. CONCEPCION DE LOS", 21 characters ending at a word, in
    // pCreatedBy.
    const QHash<QString, QString> got = attributesOf(
        exportTo(man, "man.xml", nullptr, "CLM-7", "MA. CONCEPCION DE LOS SANTOS-REYES MD"));
    // A man's menstrual and pregnancy data are blanked, even with an LMP and a gravidity of 1 in
    // his summary. Not awake, with altered-sensorium text, gives survey id 2, with the text as its
    // remark.
    const std::pair<const char*, QString> expected[] = {
        {"MENSHIST#0@pIsApplicable", "N"},
        {"MENSHIST#0@pLastMensPeriod", ""},
        {"PREGHIST#0@pPregCnt", ""},
        {"ENLISTMENT#0@pPatientType", "MM"},
        {"SOAP#0@pPatientType", "MM"},
        {"PEGENSURVEY#0@pGenSurveyId", "2"},
        {"PEGENSURVEY#0@pGenSurveyRem", "DROWSY"},
        {"ENLISTMENT#0@pCreatedBy", "MA. CONCEPCION DE LOS"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(got.value(QLatin1String(key), "(missing)"), value) << key;
    // The child was born 2024-01-05 and admitted 2026-03-02, so two years old. The blood pressure
    // he lacks is no refusal; it is written as 1/1, meaning not available.
    const QHash<QString, QString> childs = attributesOf(exportTo(child, "child.xml"));
    EXPECT_EQ(childs.value("PEPERT#0@pSystolic"), "1");
    EXPECT_EQ(childs.value("PEPERT#0@pDiastolic"), "1");
    // Both files are validated in one call; an empty result means neither has errors.
    EXPECT_EQ(test::cf4DtdErrors({dir.filePath("man.xml"), dir.filePath("child.xml")}), "");
}

// Each refused export must give its exact reason and leave no file behind.
TEST_F(Ecf4ExportTest, RefusalsSayWhyAndWriteNothing) {
    // An unposted summary is refused with a single sentence, not a list of findings.
    const qint64 draft = fixture.addAdmission({}, {{"CF4POSTED", "N"}});
    // Added without addClean, so it has no validated order and no no-medicine category. With the
    // blank sex, that gives three findings in the order listed below.
    const qint64 unknownSex = fixture.addAdmission({{"SEX", ""}}, {});
    // Only the diastolic value is cleared, so half of the pressure remains.
    const qint64 halfPressure = addClean({}, {{"DIALOTIC", QVariant()}});
    const QString id = QString::number(draft);
    // Builds the refusal for findings: a header line naming the admission, then one line per
    // finding of the form "finding <id>: page / field: text".
    auto returned = [](qint64 admission, const QStringList& findings) {
        const QString n = QString::number(admission);
        QString text = "The insurer would return the CF4 of admission " + n + ":";
        for (const QString& finding : findings)
            text += "\nfinding " + n + ": " + finding;
        return text;
    };
    // claim defaults to "CLM-7". An empty claim, as in the fixture's case below, triggers the
    // missing-claim finding on an otherwise clean admission.
    struct Case {
        qint64 admission;
        QString refusal;
        QString claim = "CLM-7";
    } cases[] = {
        {draft, "The clinical summary of admission " + id +
                    " is not posted. Only a posted summary can be exported."},
        {unknownSex,
         returned(unknownSex,
                  {"Admission / Sex: the sex is neither male nor female; the CF4 needs one of them",
                   "Doctors Order / Date Ordered: no validated doctor's order: the course in the "
                   "ward is empty",
                   "Drugs and Medicine / NO MEDICINE CATEGORY: no drug is saved and no no-medicine "
                   "category is ticked"})},
        {halfPressure,
         returned(halfPressure, {"Physical Examination A / BP: only half of the blood pressure is "
                                 "filled (1/1 when not available, 2/2 when palpatory)"})},
        {fixture.admission,
         returned(fixture.admission, {"eClaims / Claim ID: the eClaims claim number is missing"}),
         ""},
        {999999, "Admission 999999 was not found."},
    };
    // All cases share the name "refused.xml". This only holds up because no case writes the file;
    // a write would make a later case's existence check fail.
    for (const Case& c : cases) {
        QString refusal;
        const QString file = exportTo(c.admission, "refused.xml", &refusal, c.claim);
        EXPECT_EQ(refusal, c.refusal);
        // A refused export leaves no file behind, not even a partial one.
        EXPECT_FALSE(QFile::exists(file));
    }
}

// What XML cannot carry is left out of the written file; the rest of the
// text stays, and the file stays valid.
TEST_F(Ecf4ExportTest, CharactersXmlCannotCarryAreLeftOut) {
    // A character outside the Basic Multilingual Plane, held as a valid surrogate pair, which XML
    // can carry.
    const QString mask = "\U0001F637";
    // Mixes in noncharacters U+FFFE and U+FFFF, two lone surrogates (U+D800 before a space, U+DC00
    // after U+FFFF) and the control character U+0007. All of them must be dropped while the mask
    // survives.
    const QString name = "ROSA" + QString(QChar(0xFFFE)) + " REYES" + QString(QChar(0xD800)) +
                         " MD" + QString(QChar(0xFFFF)) + QString(QChar(0xDC00)) + mask +
                         QString(QChar(7));
    const QString file = dir.filePath("odd.xml");
    const Cf4Export::Result result =
        Cf4Export(&hospital.db(), "CERT-0042", name, QDate(2026, 3, 10))
            .run({AdmissionId(fixture.admission), file, "CLM-7", "TR-9"});
    // Dropping characters is no refusal: the run still reports empty text.
    EXPECT_EQ(result.text, "");
    // What is left is the plain name followed by the mask, intact.
    EXPECT_EQ(attributesOf(file).value("ENLISTMENT#0@pCreatedBy"), "ROSA REYES MD" + mask);
    EXPECT_EQ(test::cf4DtdErrors({file}), "");
}

// The "missing" subdirectory does not exist inside the temporary directory, so the output file
// cannot be opened.
TEST_F(Ecf4ExportTest, AFileThatCannotBeWrittenIsReported) {
    QString refusal;
    const QString file = exportTo(fixture.admission, "missing/cf4.xml", &refusal);
    // The report starts with "Cannot write " and the path, followed by a reason that is not
    // pinned.
    EXPECT_TRUE(refusal.startsWith("Cannot write " + file + ": ")) << refusal.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// Writes the CF4 of every generated demo admission, posted or not, straight through writeCf4. This
// skips Cf4Export's readiness check, so the writer alone must produce DTD-valid XML for any data.
TEST(Ecf4ExportDemo, EveryDemoAdmissionIsValid) {
    QTemporaryDir dir;
    const QString demo = dir.filePath("demo.sqlite");
    DemoOptions options;
    options.admissions = 60;
    // A fixed clock keeps the generated hospital, and so the test, the same on every run.
    options.now = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
    createDemoHospital(demo, options);
    const auto db = Database::openSqlite(demo, "ecf4_demo");
    const Cf4Header header{"CERT-0042", "H91234567", {}, {}, "ROSA REYES MD", QDate(2026, 3, 10)};
    QStringList files;
    int posted = 0;
    // Every admission in the demo database, in id order.
    QSqlQuery ids = db->exec("SELECT ID FROM HIS_HOSPITALRECORD ORDER BY ID");
    while (ids.next()) {
        const AdmissionId admission(ids.value(0).toLongLong());
        ClaimData data;
        // Reads only this admission's claim data.
        data.read(db.get(), ClaimScope::one(admission));
        const Cf4Case* c = data.caseOf(admission);
        // Stops the test rather than dereferencing a null case below.
        ASSERT_NE(c, nullptr);
        // Counts the posted summaries, so the test can assert the demo contains some.
        posted += c->posted() ? 1 : 0;
        QFile file(dir.filePath(QStringLiteral("%1.xml").arg(admission.value())));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(writeCf4(file, *c, header));
        files << file.fileName();
    }
    // One file per generated admission: 60.
    EXPECT_EQ(files.size(), 60);
    EXPECT_GT(posted, 0);
    EXPECT_EQ(test::cf4DtdErrors(files), "");
}

// On the demo hospital the readiness check and the export agree: a posted
// admission without findings exports, with its notes; any other is refused
// with exactly the check's findings. The files let through are valid.
TEST(Ecf4ExportDemo, TheCheckAndTheExportAgreeOnEveryPostedAdmission) {
    // Runs the readiness check and the export side by side on every posted demo admission. Where
    // the check refuses, the export must refuse with the same lines; where it does not, the export
    // must write the file and return the check's notes.
    QTemporaryDir dir;
    const QString demo = dir.filePath("demo.sqlite");
    DemoOptions options;
    options.admissions = 60;
    options.now = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
    createDemoHospital(demo, options);
    const auto db = Database::openSqlite(demo, "ecf4_demo_rules");
    const QDate today(2026, 3, 10);
    const QString claim = "202603100001";
    // One exporter, with the same date and claim as the readiness check below, is reused for every
    // admission.
    const Cf4Export exporter(db.get(), "CERT-0042", "ROSA REYES MD", today);
    QStringList written;
    int refused = 0;
    // Only admissions with a posted summary; unposted ones are refused before any finding.
    QSqlQuery ids = db->exec("SELECT HOSPITALRECORDID FROM HIS_PHICCF4 WHERE CF4POSTED = 'Y' "
                             "ORDER BY HOSPITALRECORDID");
    while (ids.next()) {
        const AdmissionId admission(ids.value(0).toLongLong());
        ClaimData data;
        data.read(db.get(), ClaimScope::one(admission));
        QStringList findings;
        QList<Cf4Finding> notes;
        // Findings that refuse are collected as text lines; notes are kept whole, so they can be
        // compared with the export's notes.
        for (const Cf4Finding& finding :
             Cf4Readiness(today, claim).check(*data.caseOf(admission))) {
            if (finding.refuses())
                findings << finding.line();
            else
                notes << finding;
            // The demo's library codes have the insurer's shape.
            EXPECT_FALSE(finding.text.contains("is not an insurer's drug code"))
                << finding.line().toStdString();
        }
        const QString file = dir.filePath(QStringLiteral("%1.xml").arg(admission.value()));
        // The transmittal number is left empty. No finding may depend on it, since the lists must
        // match exactly.
        const Cf4Export::Result result = exporter.run({admission, file, claim, {}});
        if (findings.isEmpty()) {
            EXPECT_EQ(result.outcome, Cf4Export::Result::Outcome::Written)
                << result.text.toStdString();
            EXPECT_EQ(result.notes, notes);
            written << file;
        } else {
            ++refused;
            EXPECT_EQ(result.outcome, Cf4Export::Result::Outcome::Refused);
            // Drops the header line of the refusal text and compares the remaining lines with the
            // check's findings, in order.
            EXPECT_EQ(result.text.section('\n', 1), findings.join('\n'));
            EXPECT_FALSE(QFile::exists(file));
        }
    }
    // Most export clean (three in four at least); a few keep the faults a ward
    // really makes, a missing height or weight among them.
    EXPECT_GE(written.size(), 3 * refused);
    // Makes sure the refusal branch is exercised at all.
    EXPECT_GT(refused, 0);
    // Only the files actually written are validated.
    EXPECT_EQ(test::cf4DtdErrors(written), "");
}

} // namespace
} // namespace kiv
