/*
 * Hands the running program over to an external updater. forThisProgram builds the setup: the
 * updater's full path beside the executable, named per platform, and the executable's bare file
 * name. SysUpdate asks the user, confirms the updater file exists, drops the cached downloads,
 * launches the updater with the argument "2", then calls KillTask and terminate. setSetup has to
 * come before SysUpdate, because every step reads setup_.
 */
#include "app/SelfUpdate.h"

#include "platform/InternetCache.h"
#include "platform/Launcher.h"
#include "platform/Processes.h"
#include "ui/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kiv {

const QString SelfUpdate::question =
    QStringLiteral("Note: Application will be terminated and will automatically run after a "
                   "short while. Do you want to continue?");

SelfUpdate::Setup SelfUpdate::Setup::forThisProgram(const QList<QUrl>& downloads)
{
#ifdef Q_OS_WIN
    const QString updaterName = QStringLiteral("Updater.exe");
#else
    const QString updaterName = QStringLiteral("updater");
#endif
    return {QDir(QCoreApplication::applicationDirPath()).filePath(updaterName),
            QFileInfo(QCoreApplication::applicationFilePath()).fileName(), downloads};
}

// terminate is a public function object, so its default exit with code 0 can be replaced.
SelfUpdate::SelfUpdate(Messages& messages, platform::InternetCache& cache,
                       platform::Launcher& launcher, platform::Processes& processes)
    : terminate([] { QCoreApplication::exit(0); })
    , messages_(messages)
    , cache_(cache)
    , launcher_(launcher)
    , processes_(processes)
{}

// Without a running updater nobody would start the program again: the ward
// keeps it open and learns which file is missing.
bool SelfUpdate::SysUpdate(QWidget* parent)
{
    if (!messages_.confirm(parent, question))
        return false;
    // The native form appears only in the messages; the file check and the launch use the stored
    // path.
    const QString updater = QDir::toNativeSeparators(setup_.updater);
    if (!QFileInfo(setup_.updater).isFile()) {
        messages_.error(
            parent, QStringLiteral("The updater %1 was not found. KIV stays open.").arg(updater));
        return false;
    }
    // Runs before the launch, so even a failed start leaves these downloads dropped from the
    // cache.
    for (const QUrl& download : std::as_const(setup_.downloads))
        cache_.drop(download);
    if (!launcher_.start(setup_.updater, {QStringLiteral("2")})) {
        messages_.error(
            parent,
            QStringLiteral("The updater %1 could not be started. KIV stays open.").arg(updater));
        return false;
    }
    // The other copies go first; this copy ends last, through terminate.
    KillTask();
    terminate();
    return true;
}

void SelfUpdate::KillTask()
{
    const qint64 self = QCoreApplication::applicationPid();
    // Matches by the executable's file name alone, so it finds every running copy, this one
    // included.
    const QList<qint64> copies = processes_.find(setup_.executableName);
    for (qint64 pid : copies) {
        // Skipping its own pid keeps this process alive until terminate leaves the event loop.
        if (pid != self)
            processes_.terminate(pid);
    }
}

} // namespace kiv
