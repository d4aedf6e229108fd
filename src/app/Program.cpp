#include "app/Program.h"

#include "admin/UnpostRemarks.h"
#include "admin/UserTemp.h"
#include "admin/Users.h"
#include "app/BatchPrint.h"
#include "app/ChangePassword.h"
#include "app/Ecf4CheckCommand.h"
#include "app/Ecf4ExportCommand.h"
#include "app/Login.h"
#include "app/MainWindow.h"
#include "app/Version.h"
#include "claims/ECF4Check.h"
#include "claims/ECF4Export.h"
#include "data/Config.h"
#include "data/DataModule.h"
#include "data/Schema.h"
#include "data/ServerCheck.h"
#include "demo/DemoHospital.h"
#include "editor/RFA.h"
#include "forms/PrintSet.h"
#include "ui/Messages.h"
#include "ui/Progress.h"
#include "ward/DoctorsOrderPage.h"
#include "ward/BrowseIcd.h"
#include "ward/Charges.h"
#include "ward/DrugsPage.h"
#include "ward/MedicineActions.h"
#include "ward/Meds.h"
#include "ward/NameDialog.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>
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

// The windows of the program, each created once, in this order, and kept
// until the process ends.
struct Windows {
    explicit Windows(Messages& messages)
        : f_Main(dm_1, messages, clock)
        , f_ChangePassword(messages, &f_Main)
        , f_Login(dm_1, f_Main, f_ChangePassword, messages, &f_Main)
        , f_Progress(&f_Main)
        // f_UserTemp comes later in the order; f_Users only keeps the reference.
        , f_Users(dm_1, f_Main.session, f_UserTemp, messages, &f_Main)
        , f_UserTemp(dm_1, &f_Main)
        , f_UnpostRemarks(messages)
        , f_RFA(dm_1, messages, f_Main.session, [this] { return f_Main.GetIPAddress(); })
        , f_Meds(dm_1, messages, f_RFA.context().typing)
        , f_Charges(dm_1)
        , f_brwICD(dm_1, messages)
        , medicineActions(dm_1, messages, f_Main.session, [this] { return f_RFA.refid; },
                          {f_Meds, f_Freq, f_Route, f_Charges})
        , printSet(dm_1, PrintSet::background(QString::fromLatin1(Config::fileName)),
                   [&messages](const report::Document& document, QWidget* parent) {
                       showPreview(document, messages, parent);
                   })
        , f_ECF4Export(
              dm_1, messages, clock, [this] { return certificationId(); },
              [this] { return f_Main.session.username; }, &f_Main)
        , f_ECF4Check(dm_1, messages, clock, &f_Main)
    {
        f_RFA.setPage(Tf_RFA::DoctorsOrder, new DoctorsOrderPage(f_RFA.context(), f_Main.session, clock,
                                                                 [this] { return f_RFA.refid; }));
        medicineActions.attach(*DrugsPage::attach(f_RFA, f_Main.session));
        printSet.attach(f_RFA);
        f_Main.setEditor(&f_RFA);
        f_RFA.runOverrideLogin = [this] { f_Login.execForOverride(); };
        f_Login.setWindowTitle(version::loginCaption());
        f_Main.runLogin = [this] { f_Login.exec(); };
        f_Users.followRight(f_Main.actUsers);
        f_Main.askUnpostRemarks = [this](const QString& caption) {
            return f_UnpostRemarks.ask(caption);
        };
        QObject::connect(f_Main.actECF4Export, &QAction::triggered, &f_ECF4Export, &QDialog::exec);
        QObject::connect(f_Main.actECF4Check, &QAction::triggered, &f_ECF4Check, &QDialog::exec);
    }
    // Read when a file is exported, so an edit of config.txt needs no restart.
    QString certificationId() const {
        Config config;
        Config::readFile(f_Main.configPath(), config);
        return config.certificationId;
    }
    Clock clock;
    Tdm_1 dm_1;
    Tf_Main f_Main;
    Tf_ChangePassword f_ChangePassword;
    Tf_Login f_Login;
    Tf_Progress f_Progress;
    Tf_Users f_Users;
    Tf_UserTemp f_UserTemp;
    // Parentless, so that it opens centred on the desktop.
    Tf_UnpostRemarks f_UnpostRemarks;
    Tf_RFA f_RFA;
    // The catalogue's dialogs and the look-up windows, parentless so that
    // they open centred on the desktop.
    Tf_Meds f_Meds;
    Tf_Freq f_Freq;
    Tf_Route f_Route;
    Tf_Charges f_Charges;
    // The ICD browser of the referral form's diagnosis list.
    Tf_brwICD f_brwICD;
    MedicineActions medicineActions;
    PrintSet printSet;
    Tf_ECF4Export f_ECF4Export;
    Tf_ECF4Check f_ECF4Check;
};

} // namespace

int runProgram(int argc, char* argv[])
{
    readLocalTimeZoneOnce();
    QCoreApplication::setApplicationName(QStringLiteral("KIV"));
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
                                       QStringLiteral("Check a document for readiness: ecf4."),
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
    const QCommandLineOption user(
        QStringLiteral("user"),
        QStringLiteral("The login name; the password comes from KIV_PASSWORD "
                       "or the terminal."),
        QStringLiteral("LOGINNAME"));
    parser.addOptions({demo, admissions, tsql, check, print, pdf, exportTask, checkTask, admission, xml,
                       claim, transmittal, user});
    parser.addHelpOption();

    {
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
            if (parser.value(*task) != QLatin1String("ecf4")) {
                err << "Unknown document " << parser.value(*task)
                    << "; ecf4 is the one there is.\n";
                return 2;
            }
            const QString config = QString::fromLatin1(Config::fileName);
            if (task == &checkTask)
                return runEcf4Check(parser.value(admission), parser.value(user), config, out, err);
            return runEcf4Export({parser.value(admission), parser.value(xml), parser.value(claim),
                                  parser.value(transmittal), parser.value(user)},
                                 config, out, err);
        }
        if (parser.isSet(demo)) {
            QCoreApplication core(argc, argv);
            return createDemo(parser.value(demo), parser.value(admissions));
        }
    }

    QApplication application(argc, argv);
    // The wards' familiar flat look where the platform offers it.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    BoxMessages messages;
    Windows windows(messages);
    windows.f_Main.showMaximized();
    return application.exec();
}

} // namespace kiv
