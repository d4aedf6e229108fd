// `kiv --print cf4`: an admission's stored clinical summary printed to a PDF
// file without a window, and the refusals that leave no file behind.
#include "app/BatchPrint.h"
#include "support/PdfWords.h"
#include "support/QtPrinters.h"
#include "support/TestHospital.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Returns an empty array when the file cannot be opened, so a file that was missing before a run
// and is still missing afterwards compares equal to its earlier read.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test starts from the same hospital: one company, two users, one admission with a CF4
// summary, a validated doctor's order and a drug row, plus a config.txt in the temporary directory
// that points at the hospital's SQLite file.
class BatchPrintTest : public testing::Test {
protected:
    void SetUp() override {
        hospital.addCompany();
        // DRREYES is the user every request prints as. NURSE differs in UNPOSTKIV and has no PFID,
        // and the refusal test expects NURSE to be turned away for lacking the print right.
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
        // The returned id links the other rows to this admission. The linking column is named
        // differently in each table (HOSPITALRECORDID, HOSPITALRECNO, HOSPID, HOSPRECID).
        admission =
            hospital.insert("HIS_HOSPITALRECORD",
                            {{"LASTNAME", "DELACRUZ"},
                             {"FIRSTNAME", "MARIA"},
                             {"CANCELLED", "N"},
                             {"ADMITINGDIAGNOSIS", "PNEUMONIA"},
                             {"DATETIMEADMITTED", QDateTime(QDate(2024, 3, 10), QTime(8, 0))}});
        // This CF4 row is what makes the admission printable as "cf4". The refusal test's
        // admission with no such row is refused for having no clinical summary.
        hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(admission)},
                                        {"HISTORYOFPRESENTILLNESS", "COUGH FOR THREE DAYS"},
                                        {"FEVER", "Y"}});
        hospital.insert("HIS_DOCTORSORDER",
                        {{"HOSPITALRECNO", double(admission)},
                         {"CANCELLED", "N"},
                         {"VALIDATE", "Y"},
                         {"DATEORDERED", QDateTime(QDate(2024, 3, 10), QTime(9, 0))},
                         {"DOCTORSORDER", "NEBULIZE Q6H"}});
        // QTY 21 at COST 12.5 gives the 262.50 that the first test expects to find as a word in
        // the PDF.
        hospital.insert("HIS_PHICDRUGS", {{"HOSPID", double(admission)},
                                          {"CANCELLED", "N"},
                                          {"DRUGCODE", "AMOX500"},
                                          {"GENERIC", "AMOXICILLIN"},
                                          {"QTY", 21},
                                          {"COST", 12.5},
                                          {"FORM", "CAPSULE"}});
        // The config is written before any run because BatchPrint reads it from disk on each run.
        writeConfig();
        // The password is not part of the request and is taken from this environment variable. The
        // refusal cases reset it each round because one of them overwrites it.
        qputenv("KIV_PASSWORD", "pw");
    }

    void writeConfig() {
        QFile config(dir.filePath("config.txt"));
        // An ASSERT in a void helper returns only from writeConfig; the calling test keeps
        // running.
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("kind:sqlite\ndb:" + hospital.file().toUtf8() + "\n");
    }
    // Unsetting the variable keeps the password from leaking into tests that run later in the same
    // process.
    void TearDown() override { qunsetenv("KIV_PASSWORD"); }

    // The fields are, in order, document, admission, pdf and user. The default prints "cf4" for
    // the fixture's admission to cf4.pdf as DRREYES.
    BatchPrintRequest request() const {
        return {"cf4", QString::number(admission), dir.filePath("cf4.pdf"), "DRREYES"};
    }

    // A fresh BatchPrint is built for every run, so a config.txt removed or rewritten between runs
    // takes effect. Its error text is copied out before the object goes away.
    int run(const BatchPrintRequest& request) {
        BatchPrint batch(dir.filePath("config.txt"));
        const int code = batch.run(request);
        error = batch.error();
        return code;
    }

    test::TestHospital hospital;
    // The directory holds config.txt and every output PDF, and it is removed along with the
    // fixture.
    QTemporaryDir dir;
    qint64 admission = 0;
    // Holds the last run's error text, so failing assertions can print it.
    QString error;
};

TEST_F(BatchPrintTest, WritesTheStoredSummaryToAPdf) {
    // Streaming the error means a failed run shows its reason rather than just the exit code.
    ASSERT_EQ(run(request()), BatchPrint::written) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    // A non-empty file is checked first, so an empty output fails here rather than as a string of
    // missing words.
    ASSERT_GT(QFileInfo(dir.filePath("cf4.pdf")).size(), 0);
    QStringList words;
    for (const test::PdfWord& word : test::pdfWords(dir.filePath("cf4.pdf")))
        words << word.text;
    // The words come from the admission row, the CF4 history, the doctor's order and the drug row.
    // "262.50" is 21 × 12.5, and "03/10/2024" is the admission date printed month first.
    for (const char* expected : {"DELACRUZ", "MARIA", "PNEUMONIA", "COUGH", "NEBULIZE",
                                 "AMOXICILLIN", "262.50", "ST.", "03/10/2024"})
        EXPECT_TRUE(words.contains(expected)) << expected;
}

// The same choice of a continuation page as the Print button makes.
TEST_F(BatchPrintTest, WritesTheStoredDischargeSummaryToAPdf) {
    // A five-line course in the ward; with it the test expects the words on exactly two pages,
    // including a "(see" reference.
    hospital.insert("HIS_PHICDISCHARGESUMMARY",
                    {{"HOSPRECID", double(admission)},
                     {"COURSEINTHEWARD", "DAY 1\nDAY 2\nDAY 3\nDAY 4\nDAY 5 DISCHARGED"}});
    BatchPrintRequest ds = request();
    ds.document = "ds";
    ds.pdf = dir.filePath("ds.pdf");
    ASSERT_EQ(run(ds), BatchPrint::written) << error.toStdString();
    QStringList words;
    QSet<int> pages;
    for (const test::PdfWord& word : test::pdfWords(ds.pdf)) {
        words << word.text;
        pages << word.page;
    }
    // The set holds distinct page numbers, so its size is the count of pages that carry any word
    // at all.
    EXPECT_EQ(pages.size(), 2);
    for (const char* expected : {"DELACRUZ", "MARIA", "PNEUMONIA", "(see", "DISCHARGED", "NAME:"})
        EXPECT_TRUE(words.contains(expected)) << expected;
}

TEST_F(BatchPrintTest, WritesTheStoredObHistoryToAPdf) {
    // Here HOSPRECID is given as a qint64 rather than a double; the print finds the row either
    // way.
    hospital.insert("HIS_PHICOB", {{"HOSPRECID", admission},
                                   {"LMP", "02/01/2024"},
                                   {"YEAR1", 2019},
                                   {"PLACEOFCONF1", "LYING-IN"},
                                   {"EXTRMITIES", "NO EDEMA"}});
    BatchPrintRequest ob = request();
    ob.document = "ob";
    ob.pdf = dir.filePath("ob.pdf");
    ASSERT_EQ(run(ob), BatchPrint::written) << error.toStdString();
    QStringList words;
    for (const test::PdfWord& word : test::pdfWords(ob.pdf))
        words << word.text;
    // "DELACRUZ," keeps its comma: on this form the last name runs straight into a comma, unlike
    // the CF4, where it stands as a word of its own.
    for (const char* expected : {"DELACRUZ,", "MARIA", "02/01/2024", "2019", "LYING-IN", "EDEMA"})
        EXPECT_TRUE(words.contains(expected)) << expected;
}

// Both pages of the CF3, Part I from the stored admission and OB history,
// Part II from the stored maternity record.
TEST_F(BatchPrintTest, WritesTheStoredMaternityRecordToAPdf) {
    hospital.insert("HIS_PHICOB", {{"HOSPRECID", double(admission)}, {"GENSURVEY", "COHERENT"}});
    hospital.insert("HIS_PHICCF3", {{"HOSPRECID", admission}, {"OBINDEX", "G2P2"}});
    BatchPrintRequest cf3 = request();
    cf3.document = "cf3";
    cf3.pdf = dir.filePath("cf3.pdf");
    ASSERT_EQ(run(cf3), BatchPrint::written) << error.toStdString();
    // Words are sorted by their zero-based page. The ASSERT_LT below stops any word on a third
    // page before it could index past the array.
    QStringList pageWords[2];
    for (const test::PdfWord& word : test::pdfWords(cf3.pdf)) {
        ASSERT_LT(word.page, 2);
        pageWords[word.page] << word.text;
    }
    // Page 0 carries Part I, which includes the OB history's GENSURVEY. Page 1 carries Part II,
    // with the admitting diagnosis and the CF3 row's OBINDEX.
    for (const char* expected : {"DELACRUZ,", "COHERENT"})
        EXPECT_TRUE(pageWords[0].contains(expected)) << expected;
    for (const char* expected : {"PNEUMONIA", "G2P2"})
        EXPECT_TRUE(pageWords[1].contains(expected)) << expected;
}

TEST_F(BatchPrintTest, WritesTheStoredMedicalAbstractToAPdf) {
    hospital.insert("HIS_PHICMEDABSTRACT", {{"HOSPRECID", admission},
                                            {"IMPRESSION", "COMMUNITY ACQUIRED PNEUMONIA"},
                                            {"RECOMMENDATION", "REVISIT AFTER ONE WEEK"}});
    BatchPrintRequest medabs = request();
    medabs.document = "medabs";
    medabs.pdf = dir.filePath("medabs.pdf");
    ASSERT_EQ(run(medabs), BatchPrint::written) << error.toStdString();
    QStringList words;
    for (const test::PdfWord& word : test::pdfWords(medabs.pdf))
        words << word.text;
    // With no discharge date on the admission, the abstract is expected to read "STILL ADMITTED",
    // the same text the admission list shows for MEDABSDISCHARGE.
    for (const char* expected : {"MEDICAL", "DELACRUZ,", "STILL", "ADMITTED", "ORDER", "3.",
                                 "IMPRESSION", "COMMUNITY", "REVISIT", "F-HD-07.00"})
        EXPECT_TRUE(words.contains(expected)) << expected;
}

// What page 1 of the clinical record leaves off is told on stderr.
TEST_F(BatchPrintTest, WritesTheStoredClinicalRecordToAPdf) {
    QStringList history;
    // 150 words of past medical history are enough that page 1 cannot hold everything, which
    // triggers the warning checked below.
    for (int i = 1; i <= 150; ++i)
        history << QStringLiteral("ASTHMA%1").arg(i);
    hospital.insert("HIS_PHICPCR", {{"HOSPRECID", double(admission)},
                                    {"PASTMEDHISTORY", history.join(' ')},
                                    {"CHIEFCOMP", "HIGH FEVER"}});
    hospital.insert("HIS_PHICMEDABSTRACT",
                    {{"HOSPRECID", admission}, {"IMPRESSION", "TYPHOID FEVER"}});
    BatchPrintRequest pcr = request();
    pcr.document = "pcr";
    pcr.pdf = dir.filePath("pcr.pdf");
    // The capture is ended right after the run and before any ASSERT, so an early return cannot
    // leave stderr captured for later tests.
    testing::internal::CaptureStderr();
    const int code = run(pcr);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    ASSERT_EQ(code, BatchPrint::written) << error.toStdString();
    // The warning names what is left off and asks for a shorter text, yet the run still reports
    // the PDF as written.
    EXPECT_NE(stderrText.find("The clinical record does not fit on one sheet: the brief history of "
                              "present illness and the vital signs will not print. Shorten it and "
                              "print again.\n"),
              std::string::npos)
        << stderrText;
    QStringList words;
    for (const test::PdfWord& word : test::pdfWords(pcr.pdf))
        words << word.text;
    for (const char* expected :
         {"DELACRUZ", "MARIA", "ASTHMA1", "HIGH", "TYPHOID", "F-ER-16.00", "Ancrexia"})
        EXPECT_TRUE(words.contains(expected)) << expected;
}

// The referral form with the admission's diagnoses, though its page was
// never shown; the letter as stored, saying on stderr what one sheet leaves
// off.
TEST_F(BatchPrintTest, WritesTheReferralFormAndLetterToPdfs) {
    // Only the ICD row supplies the form's "J18.9" and "PNEUMONIA"; the referral form is printed
    // without its editor page ever having been opened.
    hospital.insert("HIS_ICDRECORD", {{"HOSPITALRECORDID", double(admission)},
                                      {"CODE", "J18.9"},
                                      {"DESCRIPTION", "PNEUMONIA"},
                                      {"CANCELLED", "N"}});
    hospital.insert("HIS_REFFERALFORM",
                    {{"HOSPRECID", admission}, {"RHCIHCI", "REGIONAL HOSPITAL"}});
    QStringList orders;
    // Ninety lines of course in the ward overflow the single sheet of the letter, which is what
    // produces its warning.
    for (int day = 1; day <= 90; ++day)
        orders << QStringLiteral("DAY %1 - NEBULIZE Q6H").arg(day);
    hospital.insert("HIS_REFFERALLETTER", {{"HOSPRECID", admission},
                                           {"REFFEREDTO", "DR. ALVAREZ"},
                                           {"COURSEINTHEWARD", orders.join('\n')}});
    const struct {
        const char* document;
        QStringList words;
        QStringList warnings;
    } cases[] = {
        {"refform", {"J18.9", "PNEUMONIA", "REGIONAL", "Patient"}, {}},
        {"refletter",
         {"ALVAREZ", "NEBULIZE", "REFFERAL"},
         {"The referral letter does not fit on one sheet: the end of COURSE IN THE WARD, "
          "MEDICINE GIVEN, LABORATORY EXAMINATION, FINAL DIAGNOSIS, LATEST PHYSICAL "
          "EXAMINATION, PLANS, REASON FOR REFFERAL and the signatures will not print. Shorten "
          "it and print again."}},
    };
    // Both documents run against the same admission, and each writes to a PDF named after the
    // document.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        BatchPrintRequest r = request();
        r.document = c.document;
        r.pdf = dir.filePath(QStringLiteral("%1.pdf").arg(c.document));
        testing::internal::CaptureStderr();
        const int code = run(r);
        const QString said = QString::fromStdString(testing::internal::GetCapturedStderr());
        // Only stderr lines containing "does not fit" are compared, so the referral form must warn
        // nothing and the letter must give exactly its one warning.
        EXPECT_EQ(said.split('\n').filter("does not fit"), c.warnings);
        ASSERT_EQ(code, BatchPrint::written) << error.toStdString();
        QStringList words;
        for (const test::PdfWord& word : test::pdfWords(r.pdf))
            words << word.text;
        for (const QString& expected : c.words)
            EXPECT_TRUE(words.contains(expected)) << expected.toStdString();
    }
}

TEST_F(BatchPrintTest, RefusalsSayWhyAndWriteNothing) {
    // A cancelled admission that still has a CF4 row, so its refusal comes from the cancellation
    // and not from a missing summary; it is reported as not found.
    const qint64 cancelled =
        hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "GONE"}, {"CANCELLED", "Y"}});
    // This second CF4 row brings the table to two rows, the count checked at the end to show that
    // no refusal stored anything.
    hospital.insert("HIS_PHICCF4", {{"HOSPITALRECORDID", double(cancelled)}});
    const qint64 withoutSummary =
        hospital.insert("HIS_HOSPITALRECORD", {{"LASTNAME", "NEW"}, {"CANCELLED", "N"}});
    // Each case changes a fresh default request through `change`. Some changes act outside the
    // request instead, by rewriting the password variable or removing config.txt.
    struct Case {
        const char* name;
        std::function<void(BatchPrintRequest&)> change;
        int code;
        QString error;
    } cases[] = {
        {"another document", [](BatchPrintRequest& r) { r.document = "xray"; },
         BatchPrint::badArguments,
         "--print takes the document to print: cf4, ds, medabs, pcr, ob, cf3, refform or refletter."},
        {"no admission", [](BatchPrintRequest& r) { r.admission.clear(); },
         BatchPrint::badArguments, "--admission takes the admission's hospital record number."},
        {"admission not a number", [](BatchPrintRequest& r) { r.admission = "12a"; },
         BatchPrint::badArguments, "--admission takes the admission's hospital record number."},
        {"admission zero", [](BatchPrintRequest& r) { r.admission = "0"; },
         BatchPrint::badArguments, "--admission takes the admission's hospital record number."},
        {"no file", [](BatchPrintRequest& r) { r.pdf = " "; }, BatchPrint::badArguments,
         "--pdf takes the name of the PDF file to write."},
        {"no user", [](BatchPrintRequest& r) { r.user.clear(); }, BatchPrint::badArguments,
         "--user takes the login name of the user who prints."},
        {"wrong password", [](BatchPrintRequest&) { qputenv("KIV_PASSWORD", "PW"); },
         BatchPrint::failed, "Please try again. User Name and Password are case sensitive."},
        {"no config.txt", [this](BatchPrintRequest&) { QFile::remove(dir.filePath("config.txt")); },
         BatchPrint::failed, "Config.txt not found. Please create a config textfile."},
        {"no Print right", [](BatchPrintRequest& r) { r.user = "NURSE"; }, BatchPrint::failed,
         "NURSE has no right to print clinical summaries."},
        {"unknown admission", [](BatchPrintRequest& r) { r.admission = "999999"; },
         BatchPrint::failed, "Admission 999999 was not found."},
        {"cancelled admission",
         [&](BatchPrintRequest& r) { r.admission = QString::number(cancelled); },
         BatchPrint::failed, QStringLiteral("Admission %1 was not found.").arg(cancelled)},
        {"no clinical summary",
         [&](BatchPrintRequest& r) { r.admission = QString::number(withoutSummary); },
         BatchPrint::failed,
         QStringLiteral("Admission %1 has no clinical summary to print.").arg(withoutSummary)},
        {"unwritable file",
         [this](BatchPrintRequest& r) { r.pdf = dir.filePath("missing/cf4.pdf"); },
         BatchPrint::failed,
         "The file " + dir.filePath("missing/cf4.pdf") + " cannot be written: "},
    };
    // Config and password are restored at the top of every round, so the case that broke them
    // cannot spill into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfig();
        qputenv("KIV_PASSWORD", "pw");
        BatchPrintRequest r = request();
        c.change(r);
        EXPECT_EQ(run(r), c.code);
        // The expected error is matched as a prefix, so the unwritable-file case can end with
        // whatever reason the system gives after the colon.
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        // Neither the requested path nor the default cf4.pdf may exist, which shows that every
        // refusal, including one caused by a changed path, writes no file.
        EXPECT_FALSE(QFile::exists(r.pdf));
        EXPECT_FALSE(QFile::exists(dir.filePath("cf4.pdf")));
    }
    // Only the fixture's row and the cancelled admission's row remain; a refusal that inserted a
    // summary would raise this count.
    EXPECT_EQ(hospital.scalar("SELECT COUNT(*) FROM HIS_PHICCF4").toInt(), 2) << "nothing stored";
}

// Whatever name it is given by, the output never lands on the database, its
// working files or the config.txt the run uses.
TEST_F(BatchPrintTest, NeverWritesOverTheFilesInUse) {
    // The database and config bytes are read before any run so that each case can prove they are
    // unchanged.
    const QString db = hospital.file();
    const QString config = dir.filePath("config.txt");
    const QByteArray dbBytes = readAll(db);
    const QByteArray configBytes = readAll(config);
    // Symlinks that point at the database, at its journal name (which does not exist at this
    // point) and, through a second link, at the first link, so the refusal must follow links to
    // their targets.
    ASSERT_TRUE(QFile::link(db, dir.filePath("link.pdf")));
    ASSERT_TRUE(QFile::link(db + "-journal", dir.filePath("journal-link.pdf")));
    ASSERT_TRUE(QFile::link(dir.filePath("link.pdf"), dir.filePath("link-to-link.pdf")));
    // The "sub" directory exists so that "sub/../config.txt" resolves to the real config.txt.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const struct Case {
        QString pdf;
        QString what;
    } cases[] = {
        {db, "the hospital database"},
        {QDir::current().relativeFilePath(db), "the hospital database"},
        {QFileInfo(db).path() + "/./" + QFileInfo(db).fileName(), "the hospital database"},
        {dir.filePath("link.pdf"), "the hospital database"},
        {dir.filePath("link-to-link.pdf"), "the hospital database"},
        {db + "-journal", "a working file of the hospital database"},
        {db + "-wal", "a working file of the hospital database"},
        {dir.filePath("journal-link.pdf"), "a working file of the hospital database"},
        {config, "the config.txt"},
        {dir.filePath("sub/../config.txt"), "the config.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdf.toStdString());
        BatchPrintRequest r = request();
        r.pdf = c.pdf;
        // Writing over a file in use is a bad argument, not a failure, and no login or database
        // step needs to run first.
        EXPECT_EQ(run(r), BatchPrint::badArguments);
        // The message repeats the path exactly as it was given, even when that path is relative, a
        // link or contains "." or "..".
        EXPECT_EQ(error, QStringLiteral("Cannot write %1: it is %2 in use.").arg(c.pdf, c.what));
        EXPECT_EQ(readAll(db), dbBytes);
        EXPECT_EQ(readAll(config), configBytes);
        // The journal must still be absent, which shows the database was never opened for writing
        // because of this request.
        EXPECT_FALSE(QFile::exists(db + "-journal"));
    }
}

} // namespace
