// The program started from the command line: the usage text, the mistakes
// refused without a window, and tasks that leave nothing half-written.
#include "support/DtdCheck.h"
#include "support/PdfWords.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Without a display and without the offscreen platform: a window opened by
// mistake ends the run at once with Qt's own failure, never with exit code 2.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The display variables and KIV_PASSWORD are removed, so nothing the tester's own environment
    // holds under those names reaches the run.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "KIV_PASSWORD"})
        environment.remove(QLatin1String(name));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

// Starts the executable in the given folder with the headless environment and collects its exit
// code and both output streams as UTF-8. A run that ends abnormally, including one killed here,
// reports exit code -1.
Outcome kiv(const QStringList& arguments, const QString& folder = QDir::currentPath()) {
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(folder);
    process.start(KIV_EXECUTABLE, arguments);
    // Closing standard input makes any read of it meet end of input at once, instead of blocking
    // until the 60-second limit.
    process.closeWriteChannel();
    // After 60 seconds the process is killed and reaped. A killed process has a crash exit status,
    // so the test sees -1 rather than a stale exit code.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    const bool crashed = process.exitStatus() != QProcess::NormalExit;
    return {crashed ? -1 : process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLine, HelpListsEveryTaskAndItsOptions) {
    // Both spellings must succeed with exit code 0 and write nothing to standard error. Each
    // fragment is checked as a substring, so the order of the usage text is not tested.
    for (const char* help : {"--help", "-h"}) {
        const Outcome run = kiv({help});
        EXPECT_EQ(run.exitCode, 0) << help;
        EXPECT_EQ(run.err, "");
        for (const char* shown :
             {"--print DOCUMENT --admission ID --pdf FILE --user LOGINNAME", "DOCUMENT being cf4",
              "--export ecf4 --admission ID --xml FILE --user LOGINNAME [--claim X] [--transmittal "
              "Y]",
              "--check ecf4 --admission ID --user LOGINNAME", "--check-server",
              "--create-demo FILE [--admissions N]", "--tsql-schema", "KIV_PASSWORD"})
            EXPECT_TRUE(run.out.contains(shown)) << shown;
    }
}

TEST(CommandLine, MistakesAreRefusedWithoutAWindow) {
    // Each refusal must print its own message followed by this same hint on standard error, print
    // nothing on standard output, and exit with 2.
    const QString hint = "\nkiv --help lists the tasks and their options.\n";
    const struct Case {
        QStringList arguments;
        QString err;
    } cases[] = {
        {{"--frobnicate"}, "Unknown option 'frobnicate'."},
        {{"stray"}, "Unknown argument: stray"},
        {{"--admission", "5"}, "--admission belongs to a task, and none was given."},
        {{"--print", "cf4", "--export", "ecf4"},
         "--print and --export are two tasks; run one at a time."},
        {{"--check-server", "--tsql-schema"},
         "--check-server and --tsql-schema are two tasks; run one at a time."},
        {{"--print", "cf4", "--xml", "x.xml"}, "--xml is no option of --print."},
        {{"--print"}, "Missing value after '--print'."},
        {{"--create-demo", "demo.db", "--admissions"}, "Missing value after '--admissions'."},
        {{"--create-demo", "demo.db", "--admissions", "10000001"},
         "--admissions takes a whole number from 1 to 10000000."},
        {{"--create-demo", "demo.db", "--admissions", "0"},
         "--admissions takes a whole number from 1 to 10000000."},
        {{"--tsql-schema", "--bogus"}, "Unknown option 'bogus'."},
    };
    // Every case runs in one empty temporary folder, so the final check can show that no case
    // wrote a file, not even the demo.db the create-demo cases name.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const Outcome run = kiv(c.arguments, dir.path());
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, c.err + hint);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << "nothing written";
}

TEST(CommandLine, TheSchemaScriptFailsWhenItCannotBeWritten) {
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    // /dev/full fails every write, so the script cannot reach standard output. The program must
    // exit with 1, which is distinct from the 2 given for usage mistakes.
    process.setStandardOutputFile("/dev/full");
    process.start(KIV_EXECUTABLE, {"--tsql-schema"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              "The T-SQL script could not be written.\n");
}

// Stopped while it builds, the demo leaves no file behind, under its own
// name or another.
TEST(CommandLine, AStoppedDemoBuildLeavesNoFile) {
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(dir.path());
    // Ten million admissions is the largest count the option accepts, so the build lasts long
    // enough to be stopped partway.
    process.start(KIV_EXECUTABLE, {"--create-demo", "demo.db", "--admissions", "10000000"});
    ASSERT_TRUE(process.waitForStarted());
    // Polls every 50 ms, at most 200 times (about 10 seconds), until the build has created
    // something in the folder.
    for (int wait = 0; wait < 200 && QDir(dir.path()).isEmpty(); ++wait)
        QThread::msleep(50);
    ASSERT_FALSE(QDir(dir.path()).isEmpty()) << "the build started its file";
    // terminate asks the process to end rather than killing it, so the program gets the chance to
    // remove its partial file.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(60000));
    // QDir::Hidden is included so that a dot-named temporary file also fails the check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The demo script on a machine without a display: the program's main job
// done headless, and the way to the windows told.
TEST(CommandLine, TheDemoWithoutADisplayPrintsAndExportsACf4) {
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(dir.path());
    // The script receives the executable's path and runs with the same headless environment. It is
    // given up to 300 seconds.
    process.start("bash", {KIV_SCRIPTS_DIR "/demo.sh", KIV_EXECUTABLE});
    ASSERT_TRUE(process.waitForFinished(300000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const QRegularExpressionMatch admission =
        QRegularExpression("the posted admission (\\d+): ").match(out);
    ASSERT_TRUE(admission.hasMatch()) << out.toStdString();
    const QString pdf = dir.filePath("demo-cf4.pdf");
    const QString xml = dir.filePath("demo-cf4.xml");
    // A claim number of eClaims' 12 characters.
    const QString claim = QString("DEMO%1").arg(admission.captured(1), 8, QChar('0'));
    for (const QString& said : {pdf, xml, claim,
                                QString("xvfb-run -a scripts/run-demo.sh")})
        EXPECT_TRUE(out.contains(said)) << said.toStdString();
    // A non-empty word list shows that the PDF was written with readable text. An empty error
    // string from the DTD check means the XML validated.
    EXPECT_FALSE(kiv::test::pdfWords(pdf).isEmpty());
    EXPECT_EQ(kiv::test::cf4DtdErrors({xml}), "");
    QFile file(xml);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(
        written.contains("pEClaimId=\"" + claim.toUtf8() + "\""));
    EXPECT_TRUE(written.contains("pCertificationId=\"DEMO-CERT-0001\""));
}

} // namespace
