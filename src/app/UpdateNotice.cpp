/*
 * Joins the periodic check, the tray balloon, the change-log dialog and the hand-over to the
 * updater. A timer tick or System Update starts a check. newBuildFound shows the balloon, and
 * clicking it opens the change log when notes exist, or goes straight to SelfUpdate otherwise.
 * clickWhenChecked_ carries a System Update click across the asynchronous check until the queued
 * checkEnded runs. The constructor sets placeholder servers, so no check sends anything until
 * setServers receives real ones.
 */
#include "app/UpdateNotice.h"

#include "app/ChangeLogPage.h"
#include "app/ChangeLogs.h"
#include "app/UpdateCheck.h"
#include "app/UpdateDates.h"

namespace kiv {

UpdateServices UpdateServices::system()
{
    return {platform::TrayNotice::system(), platform::InternetCache::system(),
            platform::Launcher::system(), platform::Processes::system()};
}

UpdateNotice::UpdateNotice(Messages& messages, UpdateServices services, QWidget* window)
    : QObject(window)
    , services_(std::move(services))
    , window_(window)
    , check_(new UpdateCheck(this))
    , changeLogs_(std::make_unique<Tf_ChangeLogs>())
    , selfUpdate_(messages, *services_.cache, *services_.launcher, *services_.processes)
{
    // Placeholders make every start() do nothing until real servers arrive, and they give
    // SelfUpdate a setup from the start.
    setServers(UpdateServers());
    connect(check_, &UpdateCheck::newBuildFound, this, &UpdateNotice::showNotice);
    // Queued, so that the window and boxes it may open run after the
    // network reply has been dealt with.
    connect(check_, &UpdateCheck::finished, this, &UpdateNotice::checkEnded, Qt::QueuedConnection);
    connect(services_.tray.get(), &platform::TrayNotice::balloonClicked, this,
            &UpdateNotice::TrayIconBalloonClick);
    connect(changeLogs_.get(), &Tf_ChangeLogs::updateClicked, this,
            [this] { selfUpdate_.SysUpdate(changeLogs_.get()); });
}

UpdateNotice::~UpdateNotice() = default;

void UpdateNotice::setServers(const UpdateServers& servers)
{
    check_->setServers(servers);
    // The updater's download list follows the download server, so both change together.
    selfUpdate_.setSetup(SelfUpdate::Setup::forThisProgram(servers.downloads()));
}

void UpdateNotice::hideTray()
{
    services_.tray->setVisible(false);
}

void UpdateNotice::tmr_UpdateTimer()
{
    check_->start();
}

void UpdateNotice::SystemUpdateClick()
{
    // start() does nothing while a check runs or the server is a placeholder; running() then shows
    // whether to wait for the end of a check.
    check_->start();
    if (check_->running())
        clickWhenChecked_ = true;
    else
        TrayIconBalloonClick();
}

void UpdateNotice::checkEnded()
{
    if (!clickWhenChecked_)
        return;
    // Cleared before acting, so that a later check that ends on its own opens nothing.
    clickWhenChecked_ = false;
    TrayIconBalloonClick();
}

void UpdateNotice::TrayIconBalloonClick()
{
    const std::optional<ChangeLogPage> page =
        ChangeLogPage::of(check_->bugsfixed(), check_->updatelogs());
    // When of yields no page from the stored notes, the user goes straight to the updater over the
    // main window.
    if (!page) {
        selfUpdate_.SysUpdate(window_);
        return;
    }
    // A second click while the dialog is open does not present or exec it again.
    if (changeLogs_->isVisible())
        return;
    changeLogs_->present(*page, check_->exactDate());
    changeLogs_->exec();
}

void UpdateNotice::showNotice()
{
    // The tray is made visible before its balloon is shown.
    services_.tray->setVisible(true);
    services_.tray->showBalloon(QStringLiteral("KIV CF4 Template"),
                                QStringLiteral("New Update is Available as of ") +
                                    balloonDate(check_->exactDate()));
}

} // namespace kiv
