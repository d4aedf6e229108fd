#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTcpServer>

namespace kiv::test {

// A small HTTP server on 127.0.0.1 for one test: answers the paths it was
// given, keeps silent on those it was told to, answers 404 to the rest, and
// records every requested path with its query.
class LocalHttpServer final : public QObject {
public:
    LocalHttpServer();

    // "127.0.0.1:port", as config.txt would name the server.
    QString address() const;

    void answer(const QString& pathAndQuery, const QByteArray& body, int status = 200);
    // Accepts the request and never answers.
    void keepSilent(const QString& pathAndQuery);

    const QStringList& requests() const { return requests_; }

private:
    struct Answer {
        int status;
        QByteArray body;
    };
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Answer> answers_;
    QSet<QString> silent_;
    QStringList requests_;
};

} // namespace kiv::test
