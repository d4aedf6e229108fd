#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace kiv::platform {

// The running processes of the workstation, found by their executable.
class Processes {
public:
    virtual ~Processes() = default;

    // The processes, this one included, whose executable has the given file
    // name or full path, compared without regard to case.
    virtual QList<qint64> find(const QString& executable) = 0;
    // Ends the process at once; false when the system does not let us.
    virtual bool terminate(qint64 pid) = 0;

    static std::unique_ptr<Processes> system();
};

// Whether an executable's path names `executable`, either by its file name or
// in full, without regard to case.
bool namesExecutable(const QString& path, const QString& executable);

// Linux: the processes of the same user, read from the /proc file system.
class ProcProcesses final : public Processes {
public:
    explicit ProcProcesses(QString procRoot = QStringLiteral("/proc"));
    QList<qint64> find(const QString& executable) override;
    bool terminate(qint64 pid) override;

private:
    QString procRoot_;
};

#ifdef Q_OS_WIN
// Windows: the system's process snapshot; ending a process sets its exit code to 0.
class ToolhelpProcesses final : public Processes {
public:
    QList<qint64> find(const QString& executable) override;
    bool terminate(qint64 pid) override;
};
#endif

} // namespace kiv::platform
