// Several workstations at once: N processes of this program, each with its
// own connection to one SQLite demo hospital, drive the program's rule
// classes on admissions they share, for a bounded time; then the database
// is checked against what every workstation saw.
//
//   kiv_soak [--workstations 8] [--seconds 60] [--admissions 3000]
//            [--shared 8] [--seed 1] [--config config.txt]
//
// With --config the workstations work on the hospital a config.txt names
// (SQL Server or SQLite) instead of a new demo: a test copy, since they write
// to it and add their own user accounts.
#include "data/Config.h"
#include "data/Database.h"
#include "demo/DemoHospital.h"
#include "soak/SoakContent.h"
#include "soak/SoakInvariants.h"
#include "soak/SoakWorkstation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <memory>

using namespace kiv;
using namespace kiv::soak;

namespace {

// Defaults match the usage line above. An empty config means a fresh demo hospital is built.
struct Settings {
    int workstations = 8;
    int seconds = 60;
    int admissions = 3000;
    int shared = 8;
    quint32 seed = 1;
    QString config; // a config.txt naming the hospital, instead of a new demo
};

// Turns the shared admissions into the comma-separated text passed to each child as --pool, for
// example {12, 40} becomes "12,40". The split function below reverses this.
QString joined(const QList<AdmissionId>& admissions) {
    QStringList ids;
    for (AdmissionId admission : admissions)
        ids << QString::number(admission.value());
    return ids.join(QLatin1Char(','));
}

// Empty parts are skipped, so an empty --pool gives an empty list. A part that is not a number
// becomes admission 0 through toLongLong.
QList<AdmissionId> split(const QString& text) {
    QList<AdmissionId> admissions;
    for (const QString& id : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        admissions << AdmissionId(id.toLongLong());
    return admissions;
}

// Discharged admissions with pharmacy sales, some with a summary in each
// state and some without one, spread over the hospital.
QList<AdmissionId> sharedAdmissions(Database& db, int wanted) {
    // Counts with the same condition as the query below, so the step spreads the picks over the
    // whole ordered list.
    const qint64 candidates =
        db.scalar(
              "SELECT COUNT(*) FROM HIS_HOSPITALRECORD H WHERE H.DATETIMEDISCHARGED IS NOT NULL "
              "AND EXISTS (SELECT 1 FROM HIS_SALES A WHERE A.REFID = H.ID)")
            .toLongLong();
    QSqlQuery rows =
        db.exec("SELECT H.ID FROM HIS_HOSPITALRECORD H WHERE H.DATETIMEDISCHARGED IS NOT NULL "
                "AND EXISTS (SELECT 1 FROM HIS_SALES A WHERE A.REFID = H.ID) ORDER BY H.ID");
    // With 3000 candidates and 8 wanted the step is 375, which picks rows 0, 375, …, 2625. With
    // fewer candidates than wanted the step is 1, so the first candidates are taken, or all of
    // them.
    const qint64 step = std::max<qint64>(1, candidates / wanted);
    QList<AdmissionId> shared;
    // The row counter runs over the ordered rows, and the loop stops once `wanted` admissions are
    // picked.
    for (qint64 row = 0; rows.next() && shared.size() < wanted; ++row)
        if (row % step == 0)
            shared << AdmissionId(rows.value(0).toLongLong());
    return shared;
}

// The postings found before the run, with the content they made final.
void recordPostings(Database& db, const QList<AdmissionId>& shared, Outcomes& outcomes) {
    // For each shared admission, only the first posted summary row by ID is recorded. It is keyed
    // by admission, poster and posting time, with the content read now, before any workstation
    // starts.
    for (AdmissionId admission : shared) {
        QSqlQuery row = db.exec("SELECT CF4POSTEDBY, CF4POSTEDDATETIME FROM HIS_PHICCF4 "
                                "WHERE HOSPITALRECORDID = ? AND CF4POSTED = 'Y' ORDER BY ID",
                                {admission.bound()});
        if (row.next())
            outcomes.postings.insert(postingKey(admission, row.value(0), row.value(1)),
                                     contentOf(db, admission));
    }
}

// Rebuilds the plan from the arguments runParent gives each child. The user name is formed the
// same way as the USERADMIN row runParent inserts for that index.
int runChild(const QCommandLineParser& args) {
    WorkstationPlan plan;
    plan.index = args.value("child").toInt();
    plan.userId = args.value("user").toLongLong();
    plan.userName = QStringLiteral("WORKSTATION %1").arg(plan.index);
    plan.file = args.value("file");
    plan.config = args.value("config");
    plan.pool = split(args.value("pool"));
    plan.seconds = args.value("seconds").toInt();
    // Seed 1 and workstation 3 give 1003, so each workstation follows its own repeatable sequence.
    plan.seed = args.value("seed").toUInt() * 1000 + quint32(plan.index);
    plan.logFile = args.value("log");
    return runWorkstation(plan);
}

// One workstation's closing stats line. `reported` stays false when no such line was read.
struct Stats {
    QString name;
    int saves = 0, posts = 0, unposts = 0, orders = 0, drugSaves = 0;
    int busy = 0, postedElsewhere = 0, otherErrors = 0;
    bool reported = false;
};

// A log that cannot be opened gives default stats with `reported` false. Fields are split on tabs,
// and only lines with exactly ten fields starting with "stats" count; if there are several, the
// last one wins.
Stats statsOf(const QString& logFile) {
    Stats stats;
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly))
        return stats;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() != 10 || f[0] != "stats")
            continue;
        stats = {QString::fromUtf8(f[1]),
                 f[2].toInt(),
                 f[3].toInt(),
                 f[4].toInt(),
                 f[5].toInt(),
                 f[6].toInt(),
                 f[7].toInt(),
                 f[8].toInt(),
                 f[9].toInt(),
                 true};
    }
    return stats;
}

// A new SQLite demo hospital in `dir`, or the hospital `settings.config`
// names; the arguments that take a workstation to it.
std::unique_ptr<Database> openHospital(const Settings& settings, const QTemporaryDir& dir,
                                       QStringList& where) {
    // A new connection name on every open keeps this connection apart from any other in the
    // process.
    const QString name = QUuid::createUuid().toString();
    // The exception reaches main, which prints it and exits with 2.
    if (!settings.config.isEmpty()) {
        Config config;
        if (!Config::readFile(settings.config, config))
            throw std::runtime_error("no such config file");
        where = {"--config", settings.config};
        return Database::open(config, name);
    }
    // The demo file lives in the temporary directory, so it is removed with it unless violations
    // keep the directory.
    const QString file = dir.filePath("hospital.db");
    QElapsedTimer clock;
    clock.start();
    DemoOptions options;
    options.admissions = settings.admissions;
    options.seed = settings.seed;
    createDemoHospital(file, options);
    std::printf("demo hospital of %d admissions built in %.1f s\n", settings.admissions,
                clock.elapsed() / 1000.0);
    where = {"--file", file};
    return Database::openSqlite(file, name);
}

// Order matters here. Postings are recorded before any child starts, and user accounts exist
// before their ids are passed on. The database is checked only after every child has ended and its
// log has been read.
int runParent(const Settings& settings, const QString& self) {
    QTemporaryDir dir;
    QStringList where;
    auto db = openHospital(settings, dir, where);
    QElapsedTimer clock;
    const QList<AdmissionId> shared = sharedAdmissions(*db, settings.shared);
    Outcomes outcomes;
    recordPostings(*db, shared, outcomes);
    // One account per workstation, numbered from 1. Its inserted id goes to the matching child as
    // --user.
    QList<qint64> users;
    for (int i = 1; i <= settings.workstations; ++i)
        users << db->insert(
            "INSERT INTO USERADMIN (NAME, LOGINNAME, CANCELLED) VALUES (?, ?, 'N')",
            {QStringLiteral("WORKSTATION %1").arg(i), QStringLiteral("SOAK%1").arg(i)});

    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 1; i <= settings.workstations; ++i) {
        auto process = std::make_unique<QProcess>();
        // Children write straight to this console, so their messages mix with the parent's output.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(self,
                       QStringList{"--child", QString::number(i), "--user",
                                   QString::number(users[i - 1]), "--pool", joined(shared),
                                   "--seconds", QString::number(settings.seconds), "--seed",
                                   QString::number(settings.seed), "--log",
                                   dir.filePath(QStringLiteral("ws%1.log").arg(i))} +
                           where);
        processes.push_back(std::move(process));
    }
    QStringList found;
    // One shared deadline of the planned seconds plus 120 s, counted from the start of the first
    // wait and not reset for each child. At 60 s the budget is 180000 ms; if 170 s have passed,
    // the next child gets 10000 ms.
    clock.start();
    for (size_t i = 0; i < processes.size(); ++i) {
        QProcess& process = *processes[i];
        const int left = (settings.seconds + 120) * 1000 - int(clock.elapsed());
        // The wait is kept at least 1 ms, because a negative timeout would make QProcess wait
        // without limit.
        if (!process.waitForFinished(std::max(left, 1))) {
            // Killing alone does not reap the process, so the second wait lets it end before the
            // next child is checked.
            process.kill();
            process.waitForFinished();
            found << QStringLiteral("workstation %1 hung").arg(i + 1);
        } else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            found << QStringLiteral("workstation %1 ended with %2")
                         .arg(i + 1)
                         .arg(process.exitCode());
        }
    }
    const double elapsed = clock.elapsed() / 1000.0;

    // Column widths match the per-workstation and total rows printed below.
    std::printf("\n%-15s %7s %8s %6s %8s %7s %6s %6s %7s %7s\n", "workstation", "saves", "saves/s",
                "posts", "unposts", "orders", "drugs", "busy", "posted", "errors");
    Stats total;
    for (int i = 1; i <= settings.workstations; ++i) {
        const QString log = dir.filePath(QStringLiteral("ws%1.log").arg(i));
        // Each log is read twice: once for the outcomes the invariants need, and once for its
        // stats line.
        outcomes.read(log);
        const Stats s = statsOf(log);
        if (!s.reported)
            found << QStringLiteral("workstation %1 reported nothing").arg(i);
        // Saves per second divide by the planned seconds, not by the time the child actually ran.
        std::printf("%-15s %7d %8.1f %6d %8d %7d %6d %6d %7d %7d\n", qPrintable(s.name), s.saves,
                    s.saves / double(settings.seconds), s.posts, s.unposts, s.orders, s.drugSaves,
                    s.busy, s.postedElsewhere, s.otherErrors);
        // Only saves, busy, posted-elsewhere and other errors are totalled; the other columns of
        // the "all" row are printed blank.
        total.saves += s.saves;
        total.busy += s.busy;
        total.postedElsewhere += s.postedElsewhere;
        total.otherErrors += s.otherErrors;
    }
    std::printf("%-15s %7d %8.1f %6s %8s %7s %6s %6d %7d %7d\n", "all", total.saves,
                total.saves / double(settings.seconds), "", "", "", "", total.busy,
                total.postedElsewhere, total.otherErrors);
    std::printf(
        "%d workstations, %d shared admissions, %d s planned, %.1f s until the last ended\n",
        settings.workstations, int(shared.size()), settings.seconds, elapsed);

    // Database invariants are added after any process problems, and the run passes only if the
    // combined list is empty.
    found << violations(*db, shared, outcomes);
    if (found.isEmpty()) {
        std::printf("every invariant holds\n");
        return 0;
    }
    for (const QString& violation : found)
        std::printf("VIOLATION: %s\n", qPrintable(violation));
    // What each workstation did, for whoever looks into the violation.
    dir.setAutoRemove(false);
    std::printf("the workstations' logs are kept in %s\n", qPrintable(dir.path()));
    return 1;
}

} // namespace

// Exit codes are 0 when every invariant holds, 1 on violations and 2 on an exception. --child
// makes this same program run as one workstation instead of the parent.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    for (const char* option : {"workstations", "seconds", "admissions", "shared", "seed", "config",
                               "child", "user", "file", "pool", "log"})
        args.addOption(QCommandLineOption(QString::fromLatin1(option), QString(), "value"));
    args.process(app);
    try {
        if (args.isSet("child"))
            return runChild(args);
        Settings settings;
        // An unset option keeps the default, while a set but non-numeric value becomes 0 through
        // toInt.
        auto number = [&args](const char* option, int fallback) {
            return args.isSet(option) ? args.value(option).toInt() : fallback;
        };
        settings.workstations = number("workstations", settings.workstations);
        settings.seconds = number("seconds", settings.seconds);
        settings.admissions = number("admissions", settings.admissions);
        settings.shared = number("shared", settings.shared);
        settings.seed = quint32(number("seed", int(settings.seed)));
        // Left empty when --config is absent, which selects the demo hospital.
        settings.config = args.value("config");
        return runParent(settings, QCoreApplication::applicationFilePath());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kiv_soak: %s\n", error.what());
        return 2;
    }
}
