/*
 * Picks the one address to report from a host's address list, and at build time picks the
 * platform's resolver.
 */
#include "platform/HostAddress.h"

namespace kiv::platform {

QString reportedAddress(const QList<QHostAddress>& addresses)
{
    for (auto it = addresses.crbegin(); it != addresses.crend(); ++it) {
        bool isIPv4 = false;
        const quint32 ipv4 = it->toIPv4Address(&isIPv4); // IPv4-mapped IPv6 counts as IPv4
        if (isIPv4)
            return QHostAddress(ipv4).toString();
    }
    return addresses.isEmpty() ? QString() : addresses.constLast().toString();
}

std::unique_ptr<HostAddress> HostAddress::system()
{
#ifdef Q_OS_WIN
    return std::make_unique<WinsockHostAddress>();
#else
    return std::make_unique<QtHostAddress>();
#endif
}

} // namespace kiv::platform
