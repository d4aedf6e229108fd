// The eClaims menu and its two windows: who may open them, what they show,
// and each without a database.
#include "app/LoginCheck.h"
#include "app/MainWindow.h"
#include "claims/AttachmentEncryption.h"
#include "claims/ECF4Check.h"
#include "claims/ECF4Export.h"
#include "data/DataModule.h"
#include "data/DatabaseError.h"
#include "data/MemTable.h"
#include "support/ClaimFixture.h"
#include "support/DtdCheck.h"
#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TestHospital.h"
#include "support/ThrowawayCertificate.h"
#include "ui/DateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kiv {
namespace {

const QString noConnection = "error: " + DatabaseError::notConnected().text();

// The fixture's drug without a library code, shown with the written file.
QString uncodedNote(qint64 admission) {
    return QStringLiteral("note %1: Drugs and Medicine / VITAMIN B COMPLEX: sent by its "
                          "description: it has no insurer's drug code")
        .arg(admission);
}

struct Windows {
    // Every member is built before this body runs, so the hospital file already exists when the
    // data module is connected to it under the connection name "ecf4_windows".
    Windows() { dm.setDatabase(Database::openSqlite(hospital.file(), "ecf4_windows")); }

    // Declared before the fixture, which is built from it and needs the hospital to exist first.
    test::TestHospital hospital;
    test::ClaimFixture fixture{hospital};
    // A fixed clock keeps every date in the messages predictable, and the encryption test moves it
    // forward with set() to pass the certificate's expiry.
    FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(10, 0))};
    Tdm_1 dm;
    test::ScriptedMessages messages;
    QTemporaryDir dir;
};

// The certificate number and signer name come from fixed providers. The attachment settings carry
// the given certificate path, which is empty by default for the tests that do not encrypt. The
// caller owns the returned window, and the tests wrap it in a unique_ptr.
Tf_ECF4Export* exportWindow(Tdm_1& dm, test::ScriptedMessages& messages, const Clock& clock,
                            const QString& certificate = {}) {
    return new Tf_ECF4Export(
        dm, messages, clock, [] { return QStringLiteral("CERT-0042"); },
        [] { return QStringLiteral("ROSA REYES MD"); },
        [certificate] {
            // The path is captured by value, so the settings lambda can still build its settings
            // after this function has returned.
            AttachmentSettings settings;
            settings.certificate = certificate;
            return settings;
        });
}

// With no session, the eClaims export starts disabled. Each session then enables both eClaims
// actions exactly when the account may post. The loop runs true before false, so it also checks
// that a later session disables what an earlier one enabled.
TEST(Ecf4Windows, TheMenuFollowsThePostingRight) {
    Tdm_1 dm;
    test::ScriptedMessages messages;
    FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(10, 0))};
    Tf_Main main(dm, messages, clock);
    QStringList menus;
    for (QAction* menu : main.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, QStringList({"Menu", "Settings", "eClaims"}));
    EXPECT_FALSE(main.actECF4Export->isEnabled());
    for (bool mayPost : {true, false}) {
        UserAccount account;
        account.name = "ROSA REYES MD";
        account.mayPost = mayPost;
        main.beginSession(account);
        EXPECT_EQ(main.actECF4Export->isEnabled(), mayPost);
        EXPECT_EQ(main.actECF4Check->isEnabled(), mayPost);
    }
}

TEST(Ecf4Windows, ExportWritesTheFileAndKeepsTheBoxes) {
    Windows w;
    std::unique_ptr<Tf_ECF4Export> window(exportWindow(w.dm, w.messages, w.clock));
    const QString file = w.dir.filePath("cf4.xml");
    window->edtAdmission->setText(QString::number(w.fixture.admission));
    window->edtClaim->setText("CLM-7");
    window->edtFile->setText(file);
    window->btnExport->click();
    // The box shows the written path, a newline, and then the note for the fixture's drug that has
    // no code.
    EXPECT_EQ(w.messages.take(), QStringList{"information: CF4 written to " + file + "\n" +
                                             uncodedNote(w.fixture.admission)});
    // The written file must pass the DTD check with no errors at all.
    EXPECT_EQ(test::cf4DtdErrors({file}), "");
    // The claim box keeps its text after an export, so a second export needs no retyping.
    EXPECT_EQ(window->edtClaim->text(), "CLM-7");

    // A second admission whose summary is marked CF4POSTED "N". Exporting it must warn and write
    // nothing.
    const qint64 draft = w.fixture.addAdmission({}, {{"CF4POSTED", "N"}});
    window->edtAdmission->setText(QString::number(draft));
    window->edtFile->setText(w.dir.filePath("draft.xml"));
    window->btnExport->click();
    EXPECT_EQ(w.messages.take(),
              QStringList{QStringLiteral("warning: The clinical summary of admission %1 is not "
                                         "posted. Only a posted summary can be exported.")
                              .arg(draft)});
    EXPECT_FALSE(QFile::exists(w.dir.filePath("draft.xml")));
}

TEST(Ecf4Windows, ExportEncryptsOnRequestAndRefusesAnExpiredCertificate) {
    Windows w;
    const QString certificate = w.dir.filePath("insurer.pem");
    const QDateTime now = w.clock.now();
    // The certificate is valid from 30 days before to 30 days after the fixed now. The first
    // export falls inside that window, and the one 31 days later falls past its end.
    test::ThrowawayCertificate insurer(now.addDays(-30), now.addDays(30));
    ASSERT_TRUE(insurer.writePem(certificate));
    std::unique_ptr<Tf_ECF4Export> window(exportWindow(w.dm, w.messages, w.clock, certificate));
    const QString file = w.dir.filePath("cf4.xml");
    window->edtAdmission->setText(QString::number(w.fixture.admission));
    window->edtClaim->setText("CLM-7");
    window->edtFile->setText(file);
    // Encryption starts off and is turned on only by ticking the box.
    EXPECT_FALSE(window->chkEncrypt->isChecked());
    window->chkEncrypt->setChecked(true);
    window->btnExport->click();
    // The encrypted copy goes to the same path with ".enc" appended.
    EXPECT_EQ(w.messages.take(),
              QStringList{"information: CF4 written to " + file + " and encrypted to " + file +
                          ".enc\n" + uncodedNote(w.fixture.admission)});
    QFile xml(file);
    QFile enc(file + ".enc");
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly) && enc.open(QIODevice::ReadOnly));
    const QByteArray document = xml.readAll();
    // The throwaway certificate's key recovers the padded plaintext, which must begin with exactly
    // the bytes of the XML file.
    EXPECT_TRUE(insurer.open(enc.readAll()).padded.startsWith(document));

    // A month later the certificate has expired: nothing is written.
    w.clock.set(now.addDays(31));
    // A new file name, so a refused export cannot be confused with the file written earlier.
    const QString later = w.dir.filePath("later.xml");
    window->edtFile->setText(later);
    window->btnExport->click();
    // The expiry shown is the UTC calendar date of the certificate's end (now plus 30 days), in
    // ISO form.
    EXPECT_EQ(w.messages.take(),
              QStringList{"warning: The eClaims certificate " + certificate + " expired on " +
                          now.addDays(30).toUTC().date().toString(Qt::ISODate) +
                          "; ask the insurer for the current one."});
    // A refused export writes neither the XML nor its encrypted copy.
    EXPECT_FALSE(QFile::exists(later));
    EXPECT_FALSE(QFile::exists(later + ".enc"));
}

TEST(Ecf4Windows, CheckListsTheFindingsOfADateRange) {
    Windows w;
    // Ticking PAIN makes this admission produce the "Pain (site)" finding, while the fixture's
    // admission produces only the note for its uncoded drug.
    const qint64 second = w.fixture.addAdmission({}, {{"PAIN", "Y"}, {"OPD", "Y"}});
    for (int day : {2, 3, 4})
        w.hospital.insert("HIS_DOCTORSORDER", {{"HOSPITALRECNO", second},
                                               {"CANCELLED", "N"},
                                               {"VALIDATE", "Y"},
                                               {"DATEORDERED", test::ClaimFixture::at(day, 8)}});
    Tf_ECF4Check window(w.dm, w.messages, w.clock);
    // Range mode, with the range covering all of March 2026 so both admissions fall inside it.
    window.rbDischarged->setChecked(true);
    window.dtFrom->setDate(QDate(2026, 3, 1));
    window.dtTo->setDate(QDate(2026, 3, 31));
    window.btnCheck->click();
    // Two rows, one for each admission, with the fixture's admission first.
    ASSERT_EQ(window.tb_Findings->rowCount(), 2);
    EXPECT_EQ(window.tb_Findings->value(0, "ADMISSION").toString(),
              QString::number(w.fixture.admission));
    EXPECT_EQ(window.tb_Findings->value(0, "KIND").toString(), "note");
    EXPECT_EQ(window.tb_Findings->value(0, "FIELD").toString(), "VITAMIN B COMPLEX");
    EXPECT_EQ(window.tb_Findings->value(1, "ADMISSION").toString(), QString::number(second));
    EXPECT_EQ(window.tb_Findings->value(1, "KIND").toString(), "finding");
    EXPECT_EQ(window.tb_Findings->value(1, "FIELD").toString(), "Pain (site)");
    // The label counts findings and notes separately and counts distinct admissions: 1 finding
    // plus 1 note across 2 admissions.
    EXPECT_EQ(window.lblCount->text(), "1 finding(s) and 1 note(s) in 2 admission(s)");
    // A successful check raises no box; its results appear only in the grid and the label.
    EXPECT_TRUE(w.messages.take().isEmpty());

    // In single-admission mode, an unknown number warns and clears the two rows left from the
    // range check.
    window.rbAdmission->setChecked(true);
    window.edtAdmission->setText("999999");
    window.btnCheck->click();
    EXPECT_EQ(w.messages.take(), QStringList{"warning: Admission 999999 was not found."});
    EXPECT_EQ(window.tb_Findings->rowCount(), 0);
}

TEST(Ecf4Windows, CheckRefusesARangeThatEndsBeforeItStarts) {
    Windows w;
    Tf_ECF4Check window(w.dm, w.messages, w.clock);
    window.rbDischarged->setChecked(true);
    window.dtFrom->setDate(QDate(2026, 3, 31));
    window.dtTo->setDate(QDate(2026, 3, 1));
    window.btnCheck->click();
    EXPECT_EQ(w.messages.take(), QStringList{"warning: The start date is after the end date."});
    // The refused range runs no check, so the count label stays empty.
    EXPECT_EQ(window.lblCount->text(), "");
    EXPECT_EQ(window.dtFrom->date(), QDate(2026, 3, 31)) << "the dates stay for correcting";
}

// The export starts with the admission the user works on; "&File:" is a
// label with its accelerator, not a text with an ampersand.
TEST(Ecf4Windows, ExportStartsWithTheAdmissionAndLabelsItsFile) {
    Windows w;
    std::unique_ptr<Tf_ECF4Export> window(exportWindow(w.dm, w.messages, w.clock));
    // An empty id leaves the admission box blank, and a real id fills it with its number.
    window->start(AdmissionId());
    EXPECT_EQ(window->edtAdmission->text(), "");
    window->start(AdmissionId(10007));
    EXPECT_EQ(window->edtAdmission->text(), "10007");
    QLabel* fileLabel = nullptr;
    // The label is found by the field it focuses, so a change to its text cannot hide it from the
    // test.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == window->edtFile)
            fileLabel = label;
    ASSERT_NE(fileLabel, nullptr);
    EXPECT_EQ(fileLabel->text(), "&File:");
}

// No database is set on this data module. Each window must show the not-connected error box, keep
// what was typed, and leave its button enabled for another try.
TEST(Ecf4Windows, WithoutADatabaseTheErrorBoxAndTheWindowsGoOn) {
    Tdm_1 dm;
    test::ScriptedMessages messages;
    FixedClock clock{QDateTime(QDate(2026, 3, 10), QTime(10, 0))};
    std::unique_ptr<Tf_ECF4Export> exporter(exportWindow(dm, messages, clock));
    exporter->edtAdmission->setText("12");
    exporter->edtFile->setText("/tmp/never-written.xml");
    exporter->btnExport->click();
    EXPECT_EQ(messages.take(), QStringList{noConnection});
    EXPECT_EQ(exporter->edtAdmission->text(), "12");
    EXPECT_TRUE(exporter->btnExport->isEnabled());

    Tf_ECF4Check check(dm, messages, clock);
    check.edtAdmission->setText("12");
    check.btnCheck->click();
    EXPECT_EQ(messages.take(), QStringList{noConnection});
    EXPECT_TRUE(check.btnCheck->isEnabled());
    EXPECT_EQ(check.tb_Findings->rowCount(), 0);
}

} // namespace
} // namespace kiv
