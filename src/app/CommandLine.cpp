#include "app/CommandLine.h"

#include "app/BatchPrint.h"
#include "app/Ecf4CheckCommand.h"
#include "app/Ecf4EncryptionCheck.h"
#include "app/Ecf4ExportCommand.h"
#include "data/Config.h"
#include "data/Schema.h"
#include "data/ServerCheck.h"
#include "demo/DemoHospital.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>

namespace kiv {

namespace {

int createDemo(const QString& file, const QString& admissions)
{
    DemoOptions options;
    if (!admissions.isEmpty()) {
        bool ok = false;
        options.admissions = admissions.toInt(&ok);
        if (!ok || options.admissions < 1) {
            std::fprintf(stderr, "--admissions needs a whole number above 0.\n");
            return 2;
        }
    }
    try {
        createDemoHospital(file, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("Demo hospital written to %s\n", qPrintable(file));
    return 0;
}

int checkServer()
{
    const ServerCheck::Report report = ServerCheck::checkConfigured(QString::fromLatin1(Config::fileName));
    for (const QString& line : report.lines)
        std::printf("%s\n", qPrintable(line));
    return report.passed() ? 0 : 1;
}

} // namespace

std::optional<int> runCommandLineTask(int argc, char* argv[])
{
    QCommandLineParser parser;
    const QCommandLineOption demo(QStringLiteral("create-demo"),
                                  QStringLiteral("Build a demo hospital database in FILE."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption admissions(QStringLiteral("admissions"),
                                        QStringLiteral("Number of demo admissions."), QStringLiteral("N"));
    const QCommandLineOption tsql(QStringLiteral("tsql-schema"),
                                  QStringLiteral("Print the T-SQL script that sets up a test hospital database."));
    const QCommandLineOption check(QStringLiteral("check-server"),
                                   QStringLiteral("Try the database of config.txt without changing its tables."));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QStringLiteral("Print DOCUMENT (cf4) of an admission to a PDF file."),
        QStringLiteral("DOCUMENT"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("The PDF file to write."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption exportTask(QStringLiteral("export"),
                                        QStringLiteral("Write a document file: ecf4."),
                                        QStringLiteral("KIND"));
    const QCommandLineOption checkTask(QStringLiteral("check"),
                                       QStringLiteral("Check a document for readiness: ecf4; "
                                                      "or ecf4-encryption, the eClaims attachment."),
                                       QStringLiteral("KIND"));
    const QCommandLineOption admission(QStringLiteral("admission"),
                                       QStringLiteral("The admission's hospital record number."),
                                       QStringLiteral("ID"));
    const QCommandLineOption xml(QStringLiteral("xml"), QStringLiteral("The CF4 file to write."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption claim(QStringLiteral("claim"), QStringLiteral("The eClaims claim id."),
                                   QStringLiteral("X"));
    const QCommandLineOption transmittal(QStringLiteral("transmittal"),
                                         QStringLiteral("The eClaims transmittal id."),
                                         QStringLiteral("Y"));
    const QCommandLineOption encrypt(
        QStringLiteral("encrypt"),
        QStringLiteral("Also write the eClaims attachment FILE.enc beside the CF4."));
    const QCommandLineOption user(
        QStringLiteral("user"),
        QStringLiteral("The login name; the password comes from KIV_PASSWORD "
                       "or the terminal."),
        QStringLiteral("LOGINNAME"));
    parser.addOptions({demo, admissions, tsql, check, print, pdf, exportTask, checkTask, admission, xml,
                       claim, transmittal, encrypt, user});
    parser.addHelpOption();

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(tsql)) {
        std::fputs(schema::tsqlScript().toUtf8().constData(), stdout);
        return 0;
    }
    if (parser.isSet(check)) {
        QCoreApplication core(argc, argv);
        return checkServer();
    }
    if (parser.isSet(print) || arguments.contains(QStringLiteral("--print"))) {
        if (!parsed) {
            std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
            return BatchPrint::badArguments;
        }
        // Printing to a file shows no window, also where there is no display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication headless(argc, argv);
        return printBatch({parser.value(print), parser.value(admission), parser.value(pdf),
                           parser.value(user)});
    }
    for (const QCommandLineOption* task : {&exportTask, &checkTask}) {
        if (!parser.isSet(*task))
            continue;
        if (!parsed) {
            std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
            return 2;
        }
        QCoreApplication core(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        const QString config = QString::fromLatin1(Config::fileName);
        if (task == &checkTask && parser.value(*task) == QLatin1String("ecf4-encryption"))
            return runEcf4EncryptionCheck(config, parser.value(xml), out, err);
        if (parser.value(*task) != QLatin1String("ecf4")) {
            err << "Unknown document " << parser.value(*task)
                << "; ecf4 is the one there is.\n";
            return 2;
        }
        if (task == &checkTask)
            return runEcf4Check(parser.value(admission),
                                parser.isSet(claim) ? std::optional(parser.value(claim)) : std::nullopt,
                                parser.value(user), config, out, err);
        return runEcf4Export({parser.value(admission), parser.value(xml), parser.value(claim),
                              parser.value(transmittal), parser.value(user), parser.isSet(encrypt)},
                             config, out, err);
    }
    if (parser.isSet(demo)) {
        QCoreApplication core(argc, argv);
        return createDemo(parser.value(demo), parser.value(admissions));
    }
    return std::nullopt;
}

} // namespace kiv
