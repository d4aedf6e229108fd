// The pieces of the version check: reading the server's date, the texts the
// notice writes it in, and which servers are asked.
#include "app/UpdateCheck.h"
#include "app/UpdateDates.h"
#include "app/UpdateServers.h"
#include "data/Config.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Each answer is read in the locale given with it. A default QDateTime in the table is invalid,
// and it means readServerDate must return no value for that answer.
TEST(ServerDate, ReadInTheRegionalFormatOrInIso8601)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    // The cases show that an ISO 8601 answer is read in any locale, with or without the T, and
    // that a trailing Z gives a UTC moment. Spaces and a trailing CR LF are ignored, a two-digit
    // year is read, and a date without a time gives midnight. A day-first answer under the US
    // locale is refused rather than read another way.
    const struct Case {
        const char* answer;
        QLocale regional;
        QDateTime expected; // invalid: not a date
    } cases[] = {
        {"11/14/2020 1:07 PM", us, {QDate(2020, 11, 14), QTime(13, 7)}},
        {"11/14/2020 1:07:30 PM", us, {QDate(2020, 11, 14), QTime(13, 7, 30)}},
        {"11/14/20 9:05 AM", us, {QDate(2020, 11, 14), QTime(9, 5)}},
        {"11/14/2020", us, {QDate(2020, 11, 14), QTime(0, 0)}},
        {"  11/14/2020 1:07 PM\r\n", us, {QDate(2020, 11, 14), QTime(13, 7)}},
        {"14.11.2020 13:07", german, {QDate(2020, 11, 14), QTime(13, 7)}},
        {"14/11/2020 13:07:05", british, {QDate(2020, 11, 14), QTime(13, 7, 5)}},
        {"2020-11-14T13:07:00", us, {QDate(2020, 11, 14), QTime(13, 7)}},
        {"2020-11-14 13:07:00", german, {QDate(2020, 11, 14), QTime(13, 7)}},
        {"2020-11-14T05:07:00Z", us, {QDate(2020, 11, 14), QTime(5, 7), Qt::UTC}},
        {"14/11/2020 1:07 PM", us, {}},
        {"Service Unavailable", us, {}},
        {"", us, {}},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> read =
            readServerDate(QString::fromLatin1(c.answer), c.regional);
        // Only the absence of a result is checked here, so the comparison below is never reached
        // for a refused answer.
        if (!c.expected.isValid()) {
            EXPECT_FALSE(read) << c.answer;
            continue;
        }
        // ASSERT ends this test before *read could be dereferenced on an empty optional.
        ASSERT_TRUE(read) << c.answer;
        // The message prints what was read in ISO form, so a wrong hour or time spec shows in the
        // failure.
        EXPECT_EQ(*read, c.expected)
            << c.answer << " read as " << read->toString(Qt::ISODate).toStdString();
    }
}

TEST(ServerDate, WrittenForTheBalloonAndTheChangeLog)
{
    // The balloon writes month/day/year with padded numbers and a 12-hour clock, and the change
    // log spells the month out. The last two cases are the edges of that clock: 0:05 is written
    // 12:05 AM and 12:00 is written 12:00 PM.
    const struct Case {
        QDateTime moment;
        const char* balloon;
        const char* changeLog;
    } cases[] = {
        {{QDate(2020, 11, 14), QTime(13, 7)}, "11/14/2020 01:07 PM", "November 14, 2020 01:07 PM"},
        {{QDate(2021, 2, 3), QTime(9, 30)}, "02/03/2021 09:30 AM", "February 03, 2021 09:30 AM"},
        {{QDate(2021, 7, 1), QTime(0, 5)}, "07/01/2021 12:05 AM", "July 01, 2021 12:05 AM"},
        {{QDate(2021, 7, 1), QTime(12, 0)}, "07/01/2021 12:00 PM", "July 01, 2021 12:00 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(balloonDate(c.moment), c.balloon);
        EXPECT_EQ(changeLogDate(c.moment), c.changeLog);
    }
}

// The text reaches Config::read through a read-only in-memory QBuffer, so the servers are built
// from configuration text without any file on disk.
UpdateServers serversFrom(const QByteArray& configText)
{
    QBuffer file;
    file.setData(configText);
    file.open(QIODevice::ReadOnly);
    return UpdateServers(Config::read(file));
}

TEST(UpdateServers, OnlyHostsNamedInTheConfigurationAreAsked)
{
    // A version server may be a bare host, a host with a port, or an https address with a trailing
    // slash, which does not double the slash before the path. An ftp scheme, a host under .invalid
    // or the key in capitals yields no version address. A download server that is not named falls
    // back to the default host.
    const struct Case {
        const char* what;
        QByteArray config;
        const char* newestBuild; // empty: no request at all
        const char* download;
    } cases[] = {
        {"nothing named", "server:HIS\n", "", "http://download.kiv.invalid/KIV-wxlt/KIV.exe"},
        {"a host", "versionserver: kiv.example.org  \ndownloadserver:files.example.org\n",
         "http://kiv.example.org/KIV/index.php?id=2", "http://files.example.org/KIV-wxlt/KIV.exe"},
        {"host and port", "versionserver:10.0.0.5:8080\n",
         "http://10.0.0.5:8080/KIV/index.php?id=2", "http://download.kiv.invalid/KIV-wxlt/KIV.exe"},
        {"an https address",
         "versionserver:https://kiv.example.org/\ndownloadserver:https://kiv.example.org\n",
         "https://kiv.example.org/KIV/index.php?id=2", "https://kiv.example.org/KIV-wxlt/KIV.exe"},
        {"a host under .invalid", "versionserver:kiv.invalid\n", "",
         "http://download.kiv.invalid/KIV-wxlt/KIV.exe"},
        {"not a web address", "versionserver:ftp://kiv.example.org\n", "",
         "http://download.kiv.invalid/KIV-wxlt/KIV.exe"},
        {"the key in capitals", "VERSIONSERVER:kiv.example.org\n", "",
         "http://download.kiv.invalid/KIV-wxlt/KIV.exe"},
    };
    for (const Case& c : cases) {
        const UpdateServers servers = serversFrom(c.config);
        // version() returns no value when no usable version server is named, and that case is
        // compared as an empty string.
        const std::optional<QUrl> url = servers.version(QStringLiteral("/KIV/index.php?id=2"));
        EXPECT_EQ(url ? url->toString() : QString(), c.newestBuild) << c.what;
        const QList<QUrl> downloads = servers.downloads();
        // Even with nothing named there are exactly two download addresses. The second is the
        // first with .exe swapped for .zip, which is how it is checked.
        ASSERT_EQ(downloads.size(), 2) << c.what;
        EXPECT_EQ(downloads[0].toString(), c.download) << c.what;
        EXPECT_EQ(downloads[1].toString(), QString::fromLatin1(c.download).replace(".exe", ".zip"))
            << c.what;
    }
}

// A default UpdateCheck has no named servers, so start() makes no request. running() is false
// straight after it, and no exact date is ever read.
TEST(UpdateCheck, PlaceholderServersAreNeverAsked)
{
    UpdateCheck check;
    check.start();
    EXPECT_FALSE(check.running()) << "no request was made";
    EXPECT_FALSE(check.exactDate().isValid());
}

} // namespace
