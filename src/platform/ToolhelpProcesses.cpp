/*
 * Finds processes by walking a system snapshot of all processes. Ends a process by opening it with
 * only the right to terminate it.
 */
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/Processes.h"

#include <windows.h>
// after windows.h, which declares its types
#include <tlhelp32.h>

namespace kiv::platform {

QList<qint64> ToolhelpProcesses::find(const QString& executable)
{
    QList<qint64> found;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry{};
    // The snapshot functions need dwSize set to the structure's size before the first call.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        // Here the path is only the executable's file name, so in practice the file-name test
        // decides the match.
        if (namesExecutable(QString::fromWCharArray(entry.szExeFile), executable))
            found << qint64(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}

bool ToolhelpProcesses::terminate(qint64 pid)
{
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, 0) != 0;
    // The handle is closed whether or not the termination succeeded.
    CloseHandle(process);
    return ended;
}

} // namespace kiv::platform

#endif
