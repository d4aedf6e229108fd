#pragma once

#include "app/UpdateNotice.h"
#include "platform/InternetCache.h"
#include "platform/Launcher.h"
#include "platform/Processes.h"
#include "platform/TrayNotice.h"

#include <QStringList>

namespace kiv::test {

// A tray that records what it was told; a test clicks its balloon with `click()`.
class FakeTrayNotice final : public platform::TrayNotice {
public:
    void setVisible(bool visible) override { visible_ = visible; }
    bool isVisible() const override { return visible_; }
    void showBalloon(const QString& title, const QString& text) override
    {
        balloons << title + QStringLiteral(": ") + text;
    }
    void click() { emit balloonClicked(); }

    QStringList balloons;

private:
    bool visible_ = false;
};

class FakeInternetCache final : public platform::InternetCache {
public:
    void drop(const QUrl& url) override { dropped << url; }
    QList<QUrl> dropped;
};

// Records "program argument..." for every start; starts nothing.
class FakeLauncher final : public platform::Launcher {
public:
    bool start(const QString& program, const QStringList& arguments) override
    {
        started << (QStringList{program} + arguments).join(QLatin1Char(' '));
        return works;
    }
    bool works = true;
    QStringList started;
};

// A process table of the test's making; terminating only records the id.
class FakeProcesses final : public platform::Processes {
public:
    QList<qint64> find(const QString& executable) override
    {
        searched << executable;
        return running;
    }
    bool terminate(qint64 pid) override
    {
        terminated << pid;
        return true;
    }
    QList<qint64> running;
    QStringList searched;
    QList<qint64> terminated;
};

// The fakes, handed over as `services`; the pointers stay for the test to look.
struct FakeUpdateServices {
    FakeUpdateServices()
    {
        auto trayFake = std::make_unique<FakeTrayNotice>();
        auto cacheFake = std::make_unique<FakeInternetCache>();
        auto launcherFake = std::make_unique<FakeLauncher>();
        auto processesFake = std::make_unique<FakeProcesses>();
        tray = trayFake.get();
        cache = cacheFake.get();
        launcher = launcherFake.get();
        processes = processesFake.get();
        services = {std::move(trayFake), std::move(cacheFake), std::move(launcherFake),
                    std::move(processesFake)};
    }
    FakeTrayNotice* tray;
    FakeInternetCache* cache;
    FakeLauncher* launcher;
    FakeProcesses* processes;
    UpdateServices services;
};

} // namespace kiv::test
