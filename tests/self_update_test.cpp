// The hand-over to the updater, and the Linux services behind it.
#include "app/SelfUpdate.h"
#include "platform/InternetCache.h"
#include "platform/Launcher.h"
#include "platform/Processes.h"
#include "support/FakeUpdateServices.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Every hand-over first shows this confirmation; the expected boxes below are written as their
// kind, a colon and the text, to compare with what ScriptedMessages records.
const QString question =
    QStringLiteral("confirm: Note: Application will be terminated and will automatically run "
                   "after a short while. Do you want to continue?");

// The setup's download addresses, which the cache is expected to drop, in this order, in the
// "refuses to start" and "handed over" cases.
const QList<QUrl> downloads{QUrl("http://files.example.org/KIV-wxlt/KIV.exe"),
                            QUrl("http://files.example.org/KIV-wxlt/KIV.zip")};

// Each case fixes the user's answer, whether the updater file exists and whether the launcher
// succeeds. It then states the boxes, cache drops, launches, process terminations and
// self-termination that must follow.
TEST(SelfUpdate, HandsOverOnlyWithTheUsersWordAndAWorkingUpdater)
{
    const qint64 self = QCoreApplication::applicationPid();
    // boxes are the boxes expected after the question, with %1 standing for the updater's native
    // path; ended is both SysUpdate's result and whether the terminate hook must run once.
    const struct Case {
        const char* what;
        bool yes;
        bool updaterThere;
        bool updaterStarts;
        QStringList boxes; // after the question
        bool cacheDropped;
        bool ended;
    } cases[] = {
        {"declined", false, true, true, {}, false, false},
        {"updater missing",
         true,
         false,
         true,
         {"error: The updater %1 was not found. KIV stays open."},
         false,
         false},
        {"updater refuses to start",
         true,
         true,
         false,
         {"error: The updater %1 could not be started. KIV stays open."},
         true,
         false},
        {"handed over", true, true, true, {}, true, true},
    };
    // Each case gets a fresh temporary folder and fresh fakes, so nothing recorded by one case
    // leaks into the next.
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString updater = dir.filePath("updater");
        // An empty file at the updater path is what makes the updater count as present here.
        if (c.updaterThere) {
            QFile file(updater);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        test::ScriptedMessages messages;
        test::FakeInternetCache cache;
        test::FakeLauncher launcher;
        launcher.works = c.updaterStarts;
        test::FakeProcesses processes;
        // This process's id sits between two others, so the test can check that only the other
        // copies are terminated by id.
        processes.running = {4711, self, 4712};
        SelfUpdate handOver(messages, cache, launcher, processes);
        handOver.setSetup({updater, "kiv", downloads});
        int terminations = 0;
        // Replaces the real self-termination with a counter, so the test process survives the
        // "handed over" case.
        handOver.terminate = [&] { ++terminations; };

        // Queues the answer to the confirmation; after a No, nothing but the question may appear.
        messages.answerNext(c.yes);
        EXPECT_EQ(handOver.SysUpdate(nullptr), c.ended) << c.what;
        QStringList expected{question};
        for (const QString& box : c.boxes)
            expected << box.arg(QDir::toNativeSeparators(updater));
        EXPECT_EQ(messages.take(), expected) << c.what;
        EXPECT_EQ(cache.dropped, c.cacheDropped ? downloads : QList<QUrl>()) << c.what;
        // A start is attempted whenever the user agreed and the file exists, even in the case
        // where the start then fails.
        EXPECT_EQ(launcher.started.size(), c.yes && c.updaterThere ? 1 : 0) << c.what;
        if (!launcher.started.isEmpty()) {
            // The fake records a start as the program and its arguments joined by a space; the
            // updater gets the single argument "2".
            EXPECT_EQ(launcher.started[0], updater + " 2") << c.what;
        }
        // The executable name from the setup is searched for only after a successful start.
        EXPECT_EQ(processes.searched, c.ended ? QStringList{"kiv"} : QStringList()) << c.what;
        const QList<qint64> others{4711, 4712};
        // The two other ids are terminated, but this process's own id never is; it ends once,
        // through the terminate hook.
        EXPECT_EQ(processes.terminated, c.ended ? others : QList<qint64>())
            << c.what << ": this copy ends itself last, through the application";
        EXPECT_EQ(terminations, c.ended ? 1 : 0) << c.what;
    }
}

TEST(SelfUpdate, TheUpdaterLiesBesideTheProgram)
{
    // The updater path comes from the application's folder, and the executable name comes from the
    // running binary's file name.
    const SelfUpdate::Setup setup = SelfUpdate::Setup::forThisProgram(downloads);
    EXPECT_EQ(setup.updater, QCoreApplication::applicationDirPath() + "/updater");
    EXPECT_EQ(setup.executableName, "self_update_test");
    EXPECT_EQ(setup.downloads, downloads);
}

TEST(Processes, ExecutablesAreComparedByFileNameOrInFullWithoutRegardToCase)
{
    // A match needs equality with the path's file name or with the whole path, ignoring case. A
    // longer name such as "kiv2", or a different file such as "updater", does not match.
    const struct Case {
        const char* path;
        const char* executable;
        bool named;
    } cases[] = {
        {"/opt/kiv/kiv", "kiv", true},   {"/opt/KIV/Kiv", "kiv", true},
        {"KIV.exe", "kiv.exe", true},    {"/opt/kiv/kiv", "/OPT/KIV/KIV", true},
        {"/opt/kiv/kiv2", "kiv", false}, {"/opt/kiv/updater", "kiv", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::namesExecutable(c.path, c.executable), c.named) << c.path;
}

TEST(Processes, ProcListsTheUsersCopiesOfTheProgram)
{
    // Stands in for /proc: each entry is a folder with an "exe" symlink whose target need not
    // exist.
    QTemporaryDir proc;
    const struct Entry {
        const char* name;
        const char* exe; // nullptr: none to read
    } entries[] = {
        {"101", "/opt/kiv/kiv"},           {"102", "/home/ward/KIV"}, {"103", "/usr/bin/bash"},
        {"104", "/opt/kiv/kiv (deleted)"}, {"105", nullptr},          {"106", "/opt/kiv/kiv.bak"},
        {"self", "/opt/kiv/kiv"},
    };
    for (const Entry& e : entries) {
        ASSERT_TRUE(QDir(proc.path()).mkdir(e.name));
        if (e.exe) {
            ASSERT_TRUE(QFile::link(e.exe, proc.filePath(QString(e.name) + "/exe")));
        }
    }
    platform::ProcProcesses processes(proc.path());
    QList<qint64> found = processes.find("kiv");
    std::sort(found.begin(), found.end());
    // The expected ids are 101 by name, 102 ignoring case, and 104 even though its target carries
    // the deleted suffix. 103 and 106 name other files, 105 has no link, and "self" is not a
    // numeric id. The result is sorted first, because folder order is not fixed.
    EXPECT_EQ(found, (QList<qint64>{101, 102, 104}));
}

TEST(Processes, TheRealProcessListFindsThisProcess)
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    platform::ProcProcesses processes;
    // Runs against the real process list with the exact name and an upper-cased name, while a
    // longer name must not find this process.
    EXPECT_TRUE(processes.find(name).contains(QCoreApplication::applicationPid()));
    EXPECT_TRUE(processes.find(name.toUpper()).contains(QCoreApplication::applicationPid()));
    EXPECT_FALSE(processes.find(name + "x").contains(QCoreApplication::applicationPid()));
}

TEST(InternetCache, DroppingForgetsTheCachedCopyOfThatAddressOnly)
{
    QTemporaryDir dir;
    // Each helper opens its own QNetworkDiskCache on the same folder, so every check reads what is
    // on disk rather than one object's memory.
    const auto store = [&](const QUrl& url) {
        QNetworkDiskCache cache;
        cache.setCacheDirectory(dir.path());
        QNetworkCacheMetaData meta;
        meta.setUrl(url);
        // prepare only hands out a device for entries marked to be saved to disk; insert then
        // commits what was written.
        meta.setSaveToDisk(true);
        QIODevice* data = cache.prepare(meta);
        data->write("old build");
        cache.insert(data);
    };
    const auto cached = [&](const QUrl& url) {
        QNetworkDiskCache cache;
        cache.setCacheDirectory(dir.path());
        return cache.metaData(url).isValid();
    };
    const QUrl other("http://files.example.org/other.txt");
    store(downloads[0]);
    store(other);
    ASSERT_TRUE(cached(downloads[0]));
    // Each drop uses a new DiskInternetCache on the folder; the other address must survive.
    platform::DiskInternetCache(dir.path()).drop(downloads[0]);
    platform::DiskInternetCache(dir.path()).drop(downloads[1]); // never cached: no harm
    EXPECT_FALSE(cached(downloads[0]));
    EXPECT_TRUE(cached(other));
}

TEST(Launcher, StartsTheProgramInItsFolderWithItsArguments)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("updater");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its arguments and its working folder to a temporary file and then renames
    // it, so seen.txt only ever appears complete.
    script.write("#!/bin/sh\necho \"$@\" > seen.tmp\npwd >> seen.tmp\nmv seen.tmp seen.txt\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    platform::DetachedLauncher launcher;
    // A program that does not exist is reported as a failed start.
    EXPECT_FALSE(launcher.start(dir.filePath("missing"), {"2"}));
    ASSERT_TRUE(launcher.start(program, {"2"}));
    const QString seen = dir.filePath("seen.txt");
    // The launch is detached, so the test polls for up to ten seconds for the script's output.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(seen); }, 10000));
    QFile file(seen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Expects the argument and then the program's own folder, in canonical form because the
    // temporary path may pass through symlinks.
    EXPECT_EQ(file.readAll(), "2\n" + QDir(dir.path()).canonicalPath().toUtf8() + "\n");
}

} // namespace
