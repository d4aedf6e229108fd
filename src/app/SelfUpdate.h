#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace kiv {

class Messages;

namespace platform {
class InternetCache;
class Launcher;
class Processes;
} // namespace platform

// The hand-over to the updater: with the user's word, forget the cached
// downloads, start the updater beside the executable with the argument "2",
// and end every running copy of the program, this one last.
class SelfUpdate {
public:
    // Where the hand-over finds things; `forThisProgram` for the running program.
    struct Setup {
        QString updater;        // full path of the updater
        QString executableName; // file name of the program's executable
        QList<QUrl> downloads;  // what the updater will fetch
        static Setup forThisProgram(const QList<QUrl>& downloads);
    };

    SelfUpdate(Messages& messages, platform::InternetCache& cache, platform::Launcher& launcher,
               platform::Processes& processes);

    void setSetup(const Setup& setup) { setup_ = setup; }
    const Setup& setup() const { return setup_; }

    // Ends this program; by default it leaves the event loop.
    std::function<void()> terminate;

    // Asks first; true when the updater was started and the copies ended.
    bool SysUpdate(QWidget* parent);
    // Ends the other running copies of the program.
    void KillTask();

    static const QString question;

private:
    Messages& messages_;
    platform::InternetCache& cache_;
    platform::Launcher& launcher_;
    platform::Processes& processes_;
    Setup setup_;
};

} // namespace kiv
