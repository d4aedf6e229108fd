#pragma once

#include "app/UpdateServers.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <functional>

class QNetworkAccessManager;

namespace kiv {

// Asks the version server whether a build newer than this one exists and, if
// so, fetches its bug-fix and what's-new notes. The requests run in the
// background, each given up after the timeout; any failure ends the check
// silently where it happened, keeping what earlier checks found.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(QObject* parent = nullptr);

    void setServers(const UpdateServers& servers) { servers_ = servers; }
    void setTimeout(int milliseconds) { timeout_ = milliseconds; }
    // How the server's date text is read; the workstation's settings by default.
    void setRegional(const QLocale& regional) { regional_ = regional; }

    // Starts a check unless one is running or no real version server is named.
    void start();
    bool running() const { return running_; }

    // The newest build's date at the last check the server answered with a date.
    QDateTime exactDate() const { return exactDate_; }
    // The notes fetched by the last check that found a newer build.
    QString bugsfixed() const { return bugsfixed_; }
    QString updatelogs() const { return updatelogs_; }

    static constexpr int defaultTimeout = 10000;

signals:
    // The server announced a build newer than this one and both notes arrived.
    void newBuildFound();
    // The check has ended, whatever its outcome.
    void finished();

private:
    void get(const QString& pathAndQuery, std::function<void(const QString&)> answered);
    void dateAnswered(const QString& answer);
    void end();

    QNetworkAccessManager* network_;
    UpdateServers servers_;
    int timeout_ = defaultTimeout;
    QLocale regional_ = QLocale::system();
    bool running_ = false;
    QDateTime exactDate_;
    QString bugsfixed_;
    QString updatelogs_;
};

} // namespace kiv
