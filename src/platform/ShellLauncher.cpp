#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/Launcher.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>
// after windows.h, which declares its types
#include <shellapi.h>

#ifdef _MSC_VER
#pragma comment(lib, "shell32.lib")
#endif

namespace kiv::platform {

namespace {

// One command line as the started program's C runtime splits it again.
QString commandLine(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments) {
        if (!argument.isEmpty() && !argument.contains(QLatin1Char(' ')) &&
            !argument.contains(QLatin1Char('"')))
            quoted << argument;
        else
            quoted << QLatin1Char('"') +
                          QString(argument).replace(QLatin1Char('"'), QStringLiteral("\\\"")) +
                          QLatin1Char('"');
    }
    return quoted.join(QLatin1Char(' '));
}

} // namespace

bool ShellLauncher::start(const QString& program, const QStringList& arguments)
{
    const std::wstring file = QDir::toNativeSeparators(program).toStdWString();
    const std::wstring parameters = commandLine(arguments).toStdWString();
    const std::wstring folder =
        QDir::toNativeSeparators(QFileInfo(program).absolutePath()).toStdWString();
    // ShellExecute reports success with a value above 32.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", file.c_str(), parameters.c_str(), folder.c_str(), SW_SHOWNORMAL));
    return result > 32;
}

} // namespace kiv::platform

#endif
