/*
 * Serves canned HTTP answers to local test clients. The constructor listens on a free localhost
 * port and sends each new connection's readyRead to serve(). serve() buffers bytes on the socket
 * until the headers end, records the request target, and replies from the answers_ table, or not
 * at all for a silent path. answer() and keepSilent() take effect only for requests that arrive
 * after them.
 */
#include "support/LocalHttpServer.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

namespace kiv::test {

LocalHttpServer::LocalHttpServer()
{
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost)) << server_.errorString().toStdString();
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // Each socket deletes itself once the client disconnects, including after serve() has
            // closed it.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString LocalHttpServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort());
}

void LocalHttpServer::answer(const QString& pathAndQuery, const QByteArray& body, int status)
{
    answers_.insert(pathAndQuery, {status, body});
}

void LocalHttpServer::keepSilent(const QString& pathAndQuery)
{
    silent_.insert(pathAndQuery);
}

// One request per connection: the request line, then the headers up to the
// blank line; the answer closes the connection.
void LocalHttpServer::serve(QTcpSocket* socket)
{
    // Bytes can arrive in several pieces, so what came so far is kept as a property on the socket
    // itself; the "served" flag stops a second answer when more data follows on the same
    // connection.
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains("\r\n\r\n") || socket->property("served").toBool())
        return;
    socket->setProperty("served", true);
    // The target is the second space-separated word of the request line: "GET /a?b=1 HTTP/1.1"
    // gives "/a?b=1".
    const QString target =
        QString::fromLatin1(received.left(received.indexOf("\r\n")).split(' ').value(1));
    requests_ << target;
    if (silent_.contains(target))
        return;
    // An unknown target gets status 404 with body "Not Found"; any status other than 200 goes out
    // with the reason "Error".
    const Answer answer = answers_.value(target, Answer{404, "Not Found"});
    socket->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                  (answer.status == 200 ? " OK" : " Error") +
                  "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                  answer.body);
    socket->disconnectFromHost();
}

} // namespace kiv::test
