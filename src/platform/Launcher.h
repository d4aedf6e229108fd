#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace kiv::platform {

// Starts another program beside this one and leaves it running on its own.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts `program` (a full path) in its own folder with a normal window;
    // false when it could not be started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;

    static std::unique_ptr<Launcher> system();
};

// A detached process started directly, as Linux desktops start programs.
class DetachedLauncher final : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments) override;
};

#ifdef Q_OS_WIN
// The shell's "open" verb, so that the program may ask for the rights it needs.
class ShellLauncher final : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments) override;
};
#endif

} // namespace kiv::platform
