#pragma once

#include "app/SelfUpdate.h"
#include "platform/InternetCache.h"
#include "platform/Launcher.h"
#include "platform/Processes.h"
#include "platform/TrayNotice.h"

#include <QObject>
#include <memory>

class QWidget;

namespace kiv {

class Messages;
class Tf_ChangeLogs;
class UpdateCheck;
class UpdateServers;

// What the update notice needs from the operating system.
struct UpdateServices {
    std::unique_ptr<platform::TrayNotice> tray;
    std::unique_ptr<platform::InternetCache> cache;
    std::unique_ptr<platform::Launcher> launcher;
    std::unique_ptr<platform::Processes> processes;

    static UpdateServices system();
};

// The update notice of the main window: the periodic check, the tray balloon
// when a newer build exists, the change-log window behind it and the
// hand-over to the updater.
class UpdateNotice : public QObject {
    Q_OBJECT
public:
    // `window` is the main window, over which the boxes appear.
    UpdateNotice(Messages& messages, UpdateServices services, QWidget* window);
    ~UpdateNotice() override;

    void setServers(const UpdateServers& servers);
    void hideTray();

    // A tick of the update timer: a check, unless one is still running.
    void tmr_UpdateTimer();
    // "System Update": a check, and once it has ended the balloon's action.
    void SystemUpdateClick();
    // The balloon's action: the change log when there are notes, else
    // straight to the hand-over.
    void TrayIconBalloonClick();

    UpdateCheck& check() { return *check_; }
    Tf_ChangeLogs& changeLogs() { return *changeLogs_; }
    SelfUpdate& selfUpdate() { return selfUpdate_; }
    platform::TrayNotice& tray() { return *services_.tray; }

private:
    void showNotice();
    void checkEnded();

    UpdateServices services_;
    QWidget* window_;
    UpdateCheck* check_;
    // Without a parent, so that it opens centred on the desktop.
    std::unique_ptr<Tf_ChangeLogs> changeLogs_;
    SelfUpdate selfUpdate_;
    bool clickWhenChecked_ = false;
};

} // namespace kiv
