/*
 * Finds the workstation's address by resolving its own host name through Qt, then reducing the
 * resolved list to one address.
 */
#include "platform/HostAddress.h"

#include <QHostInfo>

namespace kiv::platform {

QString QtHostAddress::ipAddress()
{
    const QString hostName = QHostInfo::localHostName().left(maxHostNameLength);
    if (hostName.isEmpty())
        return {};
    const QHostInfo info = QHostInfo::fromName(hostName);
    if (info.error() != QHostInfo::NoError)
        return {};
    return reportedAddress(info.addresses());
}

} // namespace kiv::platform
