/*
 * Tests reading a hospital configuration from plain key:value lines through Config::read, fed from
 * an in-memory buffer rather than a file. A table of cases pins down how the server and db keys
 * are parsed: case-sensitive keys at the very start of a line, the line endings accepted, the
 * byte-order mark, the 100-character cut and the Windows-1252 decoding of non-UTF-8 bytes. Further
 * tests cover the defaults for the connection keys, the picture paths of the forms and the failure
 * report for a missing file.
 */
#include "data/Config.h"
#include "support/QtPrinters.h"

#include <QBuffer>
#include <gtest/gtest.h>

using kiv::Config;

namespace {

// Wraps the bytes in a read-only QBuffer so Config::read sees an ordinary QIODevice. QBuffer wants
// a non-const byte array, hence the local copy, which must outlive the read.
Config parse(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return Config::read(buffer);
}

// One table row: a label, the raw file bytes, and the server and db values expected after parsing,
// with an empty string meaning the key was not set.
struct Case {
    const char* what;
    QByteArray file;
    QString server;
    QString db;
};

// Lets googletest print a failing parameter by its label rather than as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class ConfigReading : public testing::TestWithParam<Case> {};

TEST_P(ConfigReading, GivesServerAndDatabase)
{
    const Case& c = GetParam();
    const Config config = parse(c.file);
    // The label is streamed as well, so a failure names its row directly.
    EXPECT_EQ(config.server, c.server) << c.what;
    EXPECT_EQ(config.db, c.db) << c.what;
}


// Worked cut: 150 x's after db: give 100 x's. In the next row, 99 x's are followed by a character
// outside the basic plane, which takes two UTF-16 units. That would make 101 units, so the
// character is dropped whole rather than split, leaving 99. The non-text row passes an explicit
// length of 21 because the bytes hold a NUL. The very long row puts a line of over a million bytes
// first, to show a later key is still read.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigReading,
    testing::Values(
        Case{"plain", "server:HISSRV\ndb:HOSPITAL\n", "HISSRV", "HOSPITAL"},
        Case{"blanks after the colon removed, trailing kept", "server:   HISSRV  \r\ndb:\tHOSP\r\n",
             "HISSRV  ", "HOSP"},
        Case{"capital key ignored", "SERVER:HISSRV\nDB:HOSP\n", "", ""},
        Case{"blank before the key ignored", " server:HISSRV\n db:HOSP\n", "", ""},
        Case{"colon inside the value kept", "server:HISSRV:1433\ndb:a:b\n", "HISSRV:1433", "a:b"},
        Case{"last occurrence wins", "db:FIRST\nserver:A\ndb:SECOND\n", "A", "SECOND"},
        Case{"value cut to 100 characters", "db:" + QByteArray(150, 'x') + "\n", "", QString(100, 'x')},
        Case{"the cut keeps a character outside the basic plane whole",
             "\xEF\xBB\xBF" "db:" + QByteArray(99, 'x') + "\xF0\x9F\x98\x80\n", "", QString(99, 'x')},
        Case{"empty file", "", "", ""},
        Case{"only other lines", "# hospital\n\nport:1433\n", "", ""},
        Case{"key without value", "server:\ndb:", "", ""},
        Case{"non-text bytes", QByteArray("server:\xff\xfe\x01SRV\0x\ndb:H\x81", 21),
             QString::fromUtf16(u"\u00ff\u00fe\u0001SRV\u0000x", 8), QString::fromUtf16(u"H\u0081")},
        Case{"very long line", QByteArray(1 << 20, 'z') + "\nserver:S\n", "S", ""},
        Case{"UTF-8 byte-order mark before the first key", "\xEF\xBB\xBFserver:S\xC3\xA9\ndb:D\n",
             QString::fromUtf16(u"S\u00e9"), "D"},
        Case{"a mark only counts at the start", "db:D\n\xEF\xBB\xBFserver:S\n", "", "D"},
        Case{"lines ending in a bare CR", "server:S\rdb:D\r", "S", "D"},
        Case{"CR CR LF leaves no CR", "server:S\r\r\ndb:D\r\r\n", "S", "D"},
        Case{"a lone CR inside a line ends it", "server:S\rX\ndb:D", "S", "D"},
        Case{"Windows-1252, not Latin-1", "server:\x80\x93S\x94\xE9\ndb:\x9F\n",
             QString::fromUtf16(u"\u20ac\u201cS\u201d\u00e9"), QString::fromUtf16(u"\u0178")}));

TEST(Config, OwnKeysHaveTheHospitalDefaults)
{
    // A file naming only server and db must still yield the SQL Server kind and the built-in
    // driver, user and password.
    const Config none = parse("server:S\ndb:D\n");
    EXPECT_EQ(none.serverKind(), Config::ServerKind::SqlServer);
    EXPECT_EQ(none.odbcDriver(), "FreeTDS");
    EXPECT_EQ(none.loginUser(), "sa");
    EXPECT_EQ(none.loginPassword(), "4190852");

    // Each connection key given in the file overrides its default, and a db value may be a file
    // path for the sqlite kind.
    const Config own = parse("kind:sqlite\ndb:/data/demo.db\ndriver:ODBC Driver 18 for SQL Server\n"
                             "user:kiv\npassword:secret\n");
    EXPECT_EQ(own.serverKind(), Config::ServerKind::Sqlite);
    EXPECT_EQ(own.db, "/data/demo.db");
    EXPECT_EQ(own.odbcDriver(), "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(own.loginUser(), "kiv");
    EXPECT_EQ(own.loginPassword(), "secret");
}

TEST(Config, FrontPageScansOfTheCf4) {
    const Config none = parse("server:S\ndb:D\n");
    EXPECT_EQ(none.cf4Front, QString());
    EXPECT_EQ(none.cf4FrontLong, QString());

    // Either key may come first; the long one is not read as the short one.
    const Config both = parse("cf4frontlong: scans/cf4-long.png\ncf4front:scans/cf4 front.png\n");
    EXPECT_EQ(both.cf4Front, "scans/cf4 front.png");
    EXPECT_EQ(both.cf4FrontLong, "scans/cf4-long.png");
    // Setting only the long key must leave the short one unset, so matching cf4front must not
    // catch cf4frontlong by prefix.
    const Config longOnly = parse("cf4frontlong:L.png\n");
    EXPECT_EQ(longOnly.cf4Front, QString());
    EXPECT_EQ(longOnly.cf4FrontLong, "L.png");
}

TEST(Config, PicturesOfTheOtherForms) {
    // Keys come out of order and one value has a leading blank, which must be stripped.
    const Config config = parse("cf3page2:p2.png\ncf3page1:p1.png\ndsform:ds.png\nobform:ob.png\n"
                                "refform:ref.jpg\nletterhead: head.png\n");
    EXPECT_EQ(config.cf3Page1, "p1.png");
    EXPECT_EQ(config.cf3Page2, "p2.png");
    EXPECT_EQ(config.dsForm, "ds.png");
    EXPECT_EQ(config.obForm, "ob.png");
    EXPECT_EQ(config.referralForm, "ref.jpg");
    EXPECT_EQ(config.letterhead, "head.png");
}

TEST(Config, MissingFileIsReported)
{
    Config config;
    // readFile reports failure through its return value; the Config passed in is only its output.
    EXPECT_FALSE(Config::readFile(QStringLiteral("/nonexistent/config.txt"), config));
}

} // namespace
