#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QSystemTrayIcon;

namespace kiv::platform {

// An icon in the system tray that can show a balloon notice and tells when
// the user clicks the balloon.
class TrayNotice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // A balloon with the information icon.
    virtual void showBalloon(const QString& title, const QString& text) = 0;

    static std::unique_ptr<TrayNotice> system();

signals:
    void balloonClicked();
};

// Qt's tray icon, which speaks to the tray of Windows and of the Linux desktops.
class QtTrayNotice final : public TrayNotice {
    Q_OBJECT
public:
    QtTrayNotice();
    ~QtTrayNotice() override;

    void setVisible(bool visible) override;
    bool isVisible() const override;
    void showBalloon(const QString& title, const QString& text) override;

private:
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace kiv::platform
