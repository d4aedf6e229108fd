#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace kiv {

// The workstation's clock. Rules that use the local time read it here, so
// tests can set the moment; stamps written to the database use the server's.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

// glibc looks at /etc/localtime again on every local-time conversion unless
// TZ is set; lists convert hundreds of thousands of dates. ":/etc/localtime"
// names the same zone, read once. Called first thing by the program.
inline void readLocalTimeZoneOnce()
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_; }
    void set(const QDateTime& moment) { moment_ = moment; }

private:
    QDateTime moment_;
};

} // namespace kiv
