/*
 * Checks for a newer build with a chain of up to three GET requests: the build date, then the
 * bug-fix notes, then the update notes. Each request's finished handler starts the next one.
 * running_ blocks a second check until end(), which every path reaches exactly once, whether
 * through a failure, an old date or the last note. exactDate_ is stored before the comparison, so
 * it is kept even when no newer build exists.
 */
#include "app/UpdateCheck.h"

#include "app/UpdateDates.h"
#include "app/Version.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace kiv {

UpdateCheck::UpdateCheck(QObject* parent)
    : QObject(parent)
    , network_(new QNetworkAccessManager(this))
{}

void UpdateCheck::start()
{
    const QString newestBuild = QStringLiteral("/KIV/index.php?id=2");
    // version() gives nothing for a placeholder server, so nothing is sent and running_ stays
    // false.
    if (running_ || !servers_.version(newestBuild))
        return;
    running_ = true;
    get(newestBuild, [this](const QString& answer) { dateAnswered(answer); });
}

void UpdateCheck::dateAnswered(const QString& answer)
{
    const std::optional<QDateTime> date = readServerDate(answer, regional_);
    if (!date)
        return end();
    exactDate_ = *date;
    // A date equal to this build's own date also counts as nothing new.
    if (exactDate_ <= version::dateUpdated)
        return end();
    get(QStringLiteral("/KIV/bugsfix.php?id=2"), [this](const QString& bugs) {
        bugsfixed_ = bugs;
        get(QStringLiteral("/KIV/updates.php?id=2"), [this](const QString& updates) {
            updatelogs_ = updates;
            emit newBuildFound();
            end();
        });
    });
}

void UpdateCheck::get(const QString& pathAndQuery, std::function<void(const QString&)> answered)
{
    const std::optional<QUrl> url = servers_.version(pathAndQuery);
    if (!url) // the servers were changed to placeholders during the check
        return end();
    QNetworkReply* reply = network_->get(QNetworkRequest(*url));
    // A server that accepts the connection but never answers ends the check too.
    QTimer::singleShot(timeout_, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, this, [this, reply, answered = std::move(answered)] {
        // deleteLater rather than delete, because this runs inside the reply's own finished
        // signal.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return end();
        answered(QString::fromUtf8(reply->readAll()));
    });
}

void UpdateCheck::end()
{
    // Cleared before the signal, so a slot receiving finished may start a new check.
    running_ = false;
    emit finished();
}

} // namespace kiv
