/*
 * Starts a program as a detached process, and at build time picks which launcher Launcher::system
 * hands out on each platform.
 */
#include "platform/Launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace kiv::platform {

bool DetachedLauncher::start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

std::unique_ptr<Launcher> Launcher::system()
{
#ifdef Q_OS_WIN
    return std::make_unique<ShellLauncher>();
#else
    return std::make_unique<DetachedLauncher>();
#endif
}

} // namespace kiv::platform
