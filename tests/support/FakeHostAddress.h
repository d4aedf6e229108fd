#pragma once

#include "platform/HostAddress.h"

namespace kiv::test {

// A workstation address fixed by the test; no lookup ever leaves the process.
class FakeHostAddress final : public platform::HostAddress {
public:
    explicit FakeHostAddress(QString address) : address_(std::move(address)) {}
    QString ipAddress() override { return address_; }

private:
    QString address_;
};

} // namespace kiv::test
