/*
 * Parses the command line with QCommandLineParser and, when one task is named, runs it and returns
 * its exit code; with no task it returns nothing, so the windows start. runCommandLineTask handles
 * parse errors and --help. chosenTask refuses bare words, two tasks at once and options that
 * belong to another task. runTask creates the Qt application object each task needs and then
 * dispatches. Every argument mistake goes through mistake(), which prints to stderr and returns
 * status 2.
 */
#include "app/CommandLine.h"

#include "app/BatchPrint.h"
#include "app/Ecf4CheckCommand.h"
#include "app/Ecf4EncryptionCheck.h"
#include "app/Ecf4ExportCommand.h"
#include "data/Config.h"
#include "data/Schema.h"
#include "data/ServerCheck.h"
#include "demo/DemoHospital.h"
#include "editor/Documents.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>
#include <variant>

namespace kiv {

namespace {

// Same value as BatchPrint::badArguments, so the parser's mistakes and the tasks' own bad
// arguments share exit status 2.
constexpr int badArguments = 2;

// %1 is the list of printable documents.
const char* const usage =
    "Usage: kiv [TASK OPTIONS]\n"
    "\n"
    "Without a task kiv starts the ward program's windows, which need a display.\n"
    "A task runs alone and without a window, in the folder with config.txt:\n"
    "\n"
    "  --print DOCUMENT --admission ID --pdf FILE --user LOGINNAME\n"
    "      print a document of an admission to a PDF file, DOCUMENT being %1\n"
    "  --export ecf4 --admission ID --xml FILE --user LOGINNAME [--claim X] [--transmittal Y]\n"
    "          [--encrypt]\n"
    "      write the electronic CF4 of a posted summary for eClaims; --encrypt also writes\n"
    "      the eClaims attachment FILE.enc beside it\n"
    "  --check ecf4 --admission ID --user LOGINNAME [--claim X]\n"
    "      list what would get the admission's claim returned (findings) and notes\n"
    "  --check ecf4-encryption [--xml FILE]\n"
    "      encrypt a sample with the configured certificate and check the attachment\n"
    "  --check-server\n"
    "      try the database of config.txt without changing its tables\n"
    "  --create-demo FILE [--admissions N]\n"
    "      build a demo hospital database of N admissions (1 to 10000000, default 300)\n"
    "  --tsql-schema\n"
    "      print the T-SQL script that sets up a test hospital database\n"
    "  --help\n"
    "      show this text\n"
    "\n"
    "The password of --user comes from KIV_PASSWORD or is asked on the terminal.\n"
    "Exit status 2: a mistake in the arguments; nothing was done.\n";

constexpr int maxDemoAdmissions = 10'000'000;

int mistake(const QString& text)
{
    std::fprintf(stderr, "%s\nkiv --help lists the tasks and their options.\n", qPrintable(text));
    return badArguments;
}

// An empty --admissions keeps the DemoOptions default. Otherwise the text must parse as an int
// from 1 to maxDemoAdmissions, so "0", "12x" or "20000000" are refused with status 2 before
// createDemoHospital is called.
int createDemo(const QString& file, const QString& admissions)
{
    DemoOptions options;
    if (!admissions.isEmpty()) {
        bool ok = false;
        options.admissions = admissions.toInt(&ok);
        if (!ok || options.admissions < 1 || options.admissions > maxDemoAdmissions)
            return mistake(QStringLiteral("--admissions takes a whole number from 1 to %1.")
                               .arg(maxDemoAdmissions));
    }
    // Any std::exception from building the database becomes status 1, with its message on stderr.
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
    // Every report line goes to stdout whatever the result; only passed() decides the exit status.
    for (const QString& line : report.lines)
        std::printf("%s\n", qPrintable(line));
    return report.passed() ? 0 : 1;
}

// A full disk or a closed pipe must not pass for a written script.
int printTsqlSchema()
{
    const QByteArray script = schema::tsqlScript().toUtf8();
    // Both a short fwrite and a failing fflush count as failure, so buffered output that never
    // left is reported too.
    if (std::fwrite(script.constData(), 1, size_t(script.size()), stdout) != size_t(script.size()) ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "The T-SQL script could not be written.\n");
        return 1;
    }
    return 0;
}

// Handles --export KIND and --check KIND. The encryption self-test is reached only under --check;
// every other pairing needs kind ecf4, so --export ecf4-encryption is refused with status 2. From
// there --check runs the readiness check and anything else runs the export.
int runClaimTask(const QString& task, const QString& kind, const QCommandLineParser& parser)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString config = QString::fromLatin1(Config::fileName);
    const auto value = [&parser](const char* name) { return parser.value(QLatin1String(name)); };
    if (task == QLatin1String("check") && kind == QLatin1String("ecf4-encryption"))
        return runEcf4EncryptionCheck(config, value("xml"), out, err);
    if (kind != QLatin1String("ecf4")) {
        err << "Unknown document " << kind << "; ecf4 is the one there is.\n";
        return badArguments;
    }
    if (task == QLatin1String("check")) {
        // The claim is absent only when --claim is not given at all, so --claim with an empty
        // value still reaches the check as a claim number.
        const std::optional<QString> claim =
            parser.isSet(QStringLiteral("claim")) ? std::optional(value("claim")) : std::nullopt;
        return runEcf4Check(value("admission"), claim, value("user"), config, out, err);
    }
    return runEcf4Export({value("admission"), value("xml"), value("claim"), value("transmittal"),
                          value("user"), parser.isSet(QStringLiteral("encrypt"))},
                         config, out, err);
}

// Each task with the options it takes besides its own.
struct Task {
    const char* name;
    QStringList options;
};

// A function-local static, so the list is built once on first use and the Task pointers that
// chosenTask returns stay valid.
const QList<Task>& tasks()
{
    static const QList<Task> all{
        {"print", {"admission", "pdf", "user"}},
        {"export", {"admission", "xml", "claim", "transmittal", "user", "encrypt"}},
        {"check", {"admission", "user", "claim", "xml"}},
        {"check-server", {}},
        {"create-demo", {"admissions"}},
        {"tsql-schema", {}},
    };
    return all;
}

// Declares every option the parser knows; a name missing here makes parse() fail with an
// unknown-option error.
QList<QCommandLineOption> options()
{
    const auto valued = [](const char* name, const char* value) {
        return QCommandLineOption(QLatin1String(name), QString(), QLatin1String(value));
    };
    const auto flag = [](const char* name) { return QCommandLineOption(QLatin1String(name)); };
    QList<QCommandLineOption> all{
        valued("print", "DOCUMENT"), valued("export", "KIND"),   valued("check", "KIND"),
        flag("check-server"),        valued("create-demo", "FILE"), flag("tsql-schema"),
        valued("admission", "ID"),   valued("pdf", "FILE"),       valued("xml", "FILE"),
        valued("claim", "X"),        valued("transmittal", "Y"),  valued("user", "LOGINNAME"),
        valued("admissions", "N"),   flag("encrypt"),
        QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
    };
    // Qt's own options of a windowed program, read by QApplication.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "style",
                             "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon",
                             "display", "geometry", "session"})
        all << valued(name, "VALUE");
    // Declared so that parse() does not refuse them; they belong to no task, so chosenTask lets
    // them pass.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        all << flag(name);
    return all;
}

// The one task the arguments ask for (nullptr for the windows), or the
// mistake that stops the run.
std::variant<const Task*, QString> chosenTask(const QCommandLineParser& parser)
{
    // Any bare word, such as a document name given without --print, is refused rather than
    // ignored.
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("Unknown argument: %1").arg(parser.positionalArguments().first());
    const Task* chosen = nullptr;
    // Scans all tasks, so a second one that is set gets reported by both names: --print cf4
    // --tsql-schema gives "--print and --tsql-schema are two tasks".
    for (const Task& task : tasks()) {
        if (!parser.isSet(QLatin1String(task.name)))
            continue;
        if (chosen)
            return QStringLiteral("--%1 and --%2 are two tasks; run one at a time.")
                .arg(QLatin1String(chosen->name), QLatin1String(task.name));
        chosen = &task;
    }
    // Every option listed under any task is checked. One that is set without a task, or set but
    // not among the chosen task's options, stops the run; --pdf with --export gives "--pdf is no
    // option of --export".
    for (const Task& task : tasks()) {
        for (const QString& option : task.options) {
            if (!parser.isSet(option) || (chosen && chosen->options.contains(option)))
                continue;
            return chosen ? QStringLiteral("--%1 is no option of --%2.")
                                .arg(option, QLatin1String(chosen->name))
                          : QStringLiteral("--%1 belongs to a task, and none was given.").arg(option);
        }
    }
    // nullptr when no task option was set, which runCommandLineTask reads as a request for the
    // windows.
    return chosen;
}

int runTask(const Task& task, const QCommandLineParser& parser, int argc, char* argv[])
{
    const QString name = QLatin1String(task.name);
    // The task's own value: the document for --print, KIND for --export and --check, FILE for
    // --create-demo; empty for the flag tasks.
    const QString value = parser.value(name);
    if (name == QLatin1String("tsql-schema"))
        return printTsqlSchema();
    if (name == QLatin1String("print")) {
        // Printing to a file shows no window, so it needs no display, whatever
        // platform the environment names for windows.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Built after qputenv, so the offscreen platform is the one it loads; it lives until
        // printBatch returns.
        QApplication headless(argc, argv);
        return printBatch({value, parser.value(QStringLiteral("admission")),
                           parser.value(QStringLiteral("pdf")), parser.value(QStringLiteral("user"))});
    }
    // The remaining tasks get a core application, which needs no platform plugin or display.
    QCoreApplication core(argc, argv);
    if (name == QLatin1String("check-server"))
        return checkServer();
    if (name == QLatin1String("create-demo"))
        return createDemo(value, parser.value(QStringLiteral("admissions")));
    return runClaimTask(name, value, parser);
}

} // namespace

std::optional<int> runCommandLineTask(int argc, char* argv[])
{
    QCommandLineParser parser;
    // Lets -print and the other single-dash words be read as --print and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options());
    QStringList arguments;
    // argv[0] is included and converted with the local 8-bit encoding; parse() treats the first
    // element as the program name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(QString::fromLatin1(usage).arg(documents::printNames())), stdout);
        return 0;
    }
    const std::variant<const Task*, QString> chosen = chosenTask(parser);
    if (const QString* refused = std::get_if<QString>(&chosen))
        return mistake(*refused);
    if (const Task* task = std::get<const Task*>(chosen))
        return runTask(*task, parser, argc, argv);
    return std::nullopt;
}

} // namespace kiv
