/*
 * Puts Qt's tray icon behind the tray-notice interface. The object owns the icon, visibility and
 * balloons go straight through to it, and a click on a balloon comes back out as the interface's
 * balloonClicked signal.
 */
#include "platform/TrayNotice.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

namespace kiv::platform {

QtTrayNotice::QtTrayNotice()
    : icon_(std::make_unique<QSystemTrayIcon>())
{
    // The tray refuses an icon without a picture; the program has no icon of its own.
    QIcon picture = QApplication::windowIcon();
    if (picture.isNull())
        picture = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    icon_->setIcon(picture);
    // Callers connect to the interface's signal and never touch the Qt icon.
    connect(icon_.get(), &QSystemTrayIcon::messageClicked, this, &TrayNotice::balloonClicked);
}

QtTrayNotice::~QtTrayNotice() = default;

void QtTrayNotice::setVisible(bool visible)
{
    icon_->setVisible(visible);
}

bool QtTrayNotice::isVisible() const
{
    return icon_->isVisible();
}

void QtTrayNotice::showBalloon(const QString& title, const QString& text)
{
    icon_->showMessage(title, text, QSystemTrayIcon::Information);
}

std::unique_ptr<TrayNotice> TrayNotice::system()
{
    return std::make_unique<QtTrayNotice>();
}

} // namespace kiv::platform
