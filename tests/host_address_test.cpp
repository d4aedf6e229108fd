// The workstation address written into the record-holder mark.
#include "app/MainWindow.h"
#include "platform/HostAddress.h"
#include "data/DataModule.h"
#include "support/FakeHostAddress.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

// The last IPv4 address wins and IPv6 entries are skipped while one exists. An IPv4-mapped address
// counts as IPv4 and is given in dotted form. With only IPv6, the last address is given, and an
// empty list gives "".
TEST(HostAddress, TheLastIPv4AddressOfTheListIsReported)
{
    const struct Case {
        const char* what;
        QStringList addresses;
        const char* reported;
    } cases[] = {
        {"no address", {}, ""},
        {"one address", {"192.168.1.5"}, "192.168.1.5"},
        {"the last of several", {"10.0.0.1", "192.168.1.5"}, "192.168.1.5"},
        {"IPv6 after it is passed over", {"192.168.1.5", "fe80::1"}, "192.168.1.5"},
        {"an IPv4-mapped address is dotted text", {"fe80::1", "::ffff:10.1.2.3"}, "10.1.2.3"},
        {"only IPv6: the last of them", {"fe80::1", "2001:db8::2"}, "2001:db8::2"},
    };
    for (const Case& c : cases) {
        QList<QHostAddress> addresses;
        for (const QString& text : c.addresses)
            addresses << QHostAddress(text);
        EXPECT_EQ(platform::reportedAddress(addresses), c.reported) << c.what;
    }
}

TEST(HostAddress, TheMainWindowAsksItsPlatformService)
{
    test::ScriptedMessages messages;
    Clock clock;
    Tdm_1 dm;
    Tf_Main main(dm, messages, clock);
    // The window takes ownership of the fake, so GetIPAddress reports the fake's address rather
    // than the machine's.
    main.setHostAddress(std::make_unique<test::FakeHostAddress>("10.20.30.40"));
    EXPECT_EQ(main.GetIPAddress(), "10.20.30.40");
}

} // namespace
