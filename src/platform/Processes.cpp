/*
 * Matches an executable's path against a bare file name or a full path, and at build time picks
 * the platform's process finder.
 */
#include "platform/Processes.h"

#include <QFileInfo>

namespace kiv::platform {

bool namesExecutable(const QString& path, const QString& executable)
{
    // Either test is enough, so "kiv" matches "/usr/bin/KIV" through the file-name test.
    return QFileInfo(path).fileName().compare(executable, Qt::CaseInsensitive) == 0 ||
           path.compare(executable, Qt::CaseInsensitive) == 0;
}

std::unique_ptr<Processes> Processes::system()
{
#ifdef Q_OS_WIN
    return std::make_unique<ToolhelpProcesses>();
#else
    return std::make_unique<ProcProcesses>();
#endif
}

} // namespace kiv::platform
