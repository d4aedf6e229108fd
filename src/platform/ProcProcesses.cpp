#include <QtGlobal>

#ifndef Q_OS_WIN

#include "platform/Processes.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace kiv::platform {

namespace {

// The kernel marks the executable of a process whose file was replaced since
// it started; such a process is still a copy of the program.
const QString replacedMark = QStringLiteral(" (deleted)");

} // namespace

ProcProcesses::ProcProcesses(QString procRoot)
    : procRoot_(std::move(procRoot))
{}

QList<qint64> ProcProcesses::find(const QString& executable)
{
    const uid_t user = geteuid();
    QList<qint64> found;
    const QStringList entries = QDir(procRoot_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString directory = procRoot_ + QLatin1Char('/') + entry;
        struct stat owner {};
        if (::stat(QFile::encodeName(directory).constData(), &owner) != 0 || owner.st_uid != user)
            continue;
        // Empty for processes whose executable we may not see.
        QString path = QFileInfo(directory + QStringLiteral("/exe")).symLinkTarget();
        if (path.endsWith(replacedMark))
            path.chop(replacedMark.size());
        if (!path.isEmpty() && namesExecutable(path, executable))
            found << pid;
    }
    return found;
}

bool ProcProcesses::terminate(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}

} // namespace kiv::platform

#endif
