#pragma once

#include <QDateTime>

namespace kiv {

// The workstation's clock. Rules that use the local time read it here, so
// tests can set the moment; stamps written to the database use the server's.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_; }
    void set(const QDateTime& moment) { moment_ = moment; }

private:
    QDateTime moment_;
};

} // namespace kiv
