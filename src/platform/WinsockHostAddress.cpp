/*
 * Asks the Windows sockets library for the host name and then for that name's IPv4 addresses. A
 * scoped session starts the library for this one lookup and shuts it down on every return.
 */
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/HostAddress.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#ifdef _MSC_VER
#pragma comment(lib, "ws2_32.lib")
#endif

namespace kiv::platform {

namespace {

// Keeps the sockets library started for the lifetime of one lookup.
class WinsockSession {
public:
    WinsockSession()
    {
        WSADATA data;
        started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }
    ~WinsockSession()
    {
        if (started_)
            WSACleanup();
    }
    WinsockSession(const WinsockSession&) = delete;
    WinsockSession& operator=(const WinsockSession&) = delete;
    bool started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace

QString WinsockHostAddress::ipAddress()
{
    WinsockSession session;
    if (!session.started())
        return {};
    // The buffer has one zeroed char beyond what gethostname may write, so the name always ends in
    // a terminator.
    char hostName[maxHostNameLength + 1] = {};
    if (gethostname(hostName, maxHostNameLength) != 0)
        return {};

    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type, each address would come back once per socket type.
    hints.ai_socktype = SOCK_STREAM; // one entry per address, not one per socket type
    addrinfo* found = nullptr;
    if (getaddrinfo(hostName, nullptr, &hints, &found) != 0)
        return {};
    QList<QHostAddress> addresses;
    // Each entry's address is copied into a QHostAddress before freeaddrinfo releases the list.
    for (const addrinfo* entry = found; entry; entry = entry->ai_next)
        addresses << QHostAddress(entry->ai_addr);
    freeaddrinfo(found);
    return reportedAddress(addresses);
}

} // namespace kiv::platform

#endif
