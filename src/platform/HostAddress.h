#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <memory>

namespace kiv::platform {

// The workstation's network address as dotted text, written into the
// record-holder mark of a clinical summary.
class HostAddress {
public:
    virtual ~HostAddress() = default;
    // Empty when the host name cannot be resolved.
    virtual QString ipAddress() = 0;

    // The implementation for the platform the program runs on.
    static std::unique_ptr<HostAddress> system();
};

// Host names are asked for with a buffer of 64 characters.
constexpr int maxHostNameLength = 64;

// The address reported for a host's address list: the last IPv4 address
// (the wards have always recorded dotted IPv4 text), else the last address
// of any kind; empty for an empty list.
QString reportedAddress(const QList<QHostAddress>& addresses);

// Qt's resolver: the local host name looked up through the system's resolver.
class QtHostAddress final : public HostAddress {
public:
    QString ipAddress() override;
};

#ifdef Q_OS_WIN
// The Windows sockets library, asked for the IPv4 addresses of the host name.
class WinsockHostAddress final : public HostAddress {
public:
    QString ipAddress() override;
};
#endif

} // namespace kiv::platform
