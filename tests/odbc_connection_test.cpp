// The ODBC text of a SQL Server connection, whatever config.txt holds.
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "support/QtPrinters.h"

#include <QSysInfo>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

using Attributes = QList<std::pair<QString, QString>>;

// A SQL Server config.txt with a server, a database and any further keys.
Config config(const char* server, const char* db,
              std::initializer_list<std::pair<QString Config::*, const char*>> more = {}) {
    // Fields not named in `more` keep Config's own defaults, which the cases below expect as the
    // driver, user and password. Each pair assigns through a pointer to a QString member, so any
    // text field of Config can be set, and a later pair for the same member overwrites an earlier
    // one.
    Config out;
    out.server = server;
    out.db = db;
    for (const auto& [member, value] : more)
        out.*member = value;
    return out;
}

// Reads a connection text back as an ODBC driver does: attributes separated
// by ";", a value in braces runs to the first "}" not doubled.
Attributes parse(const QString& text) {
    Attributes out;
    qsizetype i = 0;
    while (i < text.size()) {
        // Consecutive or leading ";" produce no attribute, so ";DRIVER=..." parses the same as
        // "DRIVER=...".
        if (text.at(i) == ';') {
            ++i;
            continue;
        }
        const qsizetype equals = text.indexOf('=', i);
        // Text after the last attribute that holds no "=" is dropped rather than reported.
        if (equals < 0)
            break;
        const QString key = text.mid(i, equals - i);
        QString value;
        i = equals + 1;
        // A braced value ends at the first single "}". A value with no closing brace takes the
        // rest of the text.
        if (i < text.size() && text.at(i) == '{') {
            for (++i; i < text.size(); ++i) {
                if (text.at(i) == '}') {
                    // A doubled "}}" stands for one "}" inside the value. For example, "{a}}b}"
                    // reads as "a}b".
                    if (i + 1 < text.size() && text.at(i + 1) == '}') {
                        value += '}';
                        ++i;
                        continue;
                    }
                    // Steps past the closing brace. Whatever follows, normally ";", is handled on
                    // the next pass of the loop.
                    ++i;
                    break;
                }
                value += text.at(i);
            }
        } else {
            const qsizetype end = text.indexOf(';', i);
            // mid with -1 takes the rest of the text when no ";" follows.
            value = text.mid(i, end < 0 ? -1 : end - i);
            i = end < 0 ? text.size() : end;
        }
        out.append({key, value});
    }
    return out;
}

// Gives every attribute the connection text must hold, in the order it must hold them. WSID is the
// host name cut to 30 characters. Options from Config::odbc are not included, so it matches
// exactly only when that field is left unset.
Attributes expected(const QString& driver, const QString& server, const QString& db,
                    const QString& user, const QString& password) {
    return {{"DRIVER", driver},
            {"Server", server},
            {"Database", db},
            {"UID", user},
            {"PWD", password},
            {"APP", "Zorvane"},
            {"WSID", QSysInfo::machineHostName().left(30)},
            {"Trusted_Connection", "No"},
            {"MARS_Connection", "Yes"},
            {"ClientCharset", "UTF-8"}};
}

// Exact equality with the parsed list means that a ";" or "}" in any value was braced and escaped.
// Otherwise parse would split the value. For example, the password "x};Trusted_Connection=Yes;{"
// would yield a separate Trusted_Connection attribute.
TEST(OdbcConnection, EveryValueArrivesAsWritten) {
    const struct Case {
        const char* what;
        Config config;
        Attributes attributes;
    } cases[] = {
        {"the hospital's usual file", config("HISSRV", "HOSPITAL"),
         expected("FreeTDS", "HISSRV", "HOSPITAL", "sa", "4190852")},
        {"a semicolon cannot open another database", config("x;Database=other", "HOSPITAL"),
         expected("FreeTDS", "x;Database=other", "HOSPITAL", "sa", "4190852")},
        {"braces in values", config("{SRV}", "HOSP}ITAL", {{&Config::driver, "Driver {18}"}}),
         expected("Driver {18}", "{SRV}", "HOSP}ITAL", "sa", "4190852")},
        {"a password with ; and }",
         config("SRV", "DB", {{&Config::user, "kiv;x"}, {&Config::password, "p;w}d}"}}),
         expected("FreeTDS", "SRV", "DB", "kiv;x", "p;w}d}")},
        {"a driver option in the password stays in the password",
         config("SRV", "DB", {{&Config::password, "x};Trusted_Connection=Yes;{"}}),
         expected("FreeTDS", "SRV", "DB", "sa", "x};Trusted_Connection=Yes;{")},
        {"blanks kept", config("SRV  ", " DB"),
         expected("FreeTDS", "SRV  ", " DB", "sa", "4190852")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = Database::odbcConnectionString(c.config);
        EXPECT_TRUE(text.startsWith("DRIVER={")) << text.toStdString();
        EXPECT_EQ(parse(text), c.attributes);
    }
}

// The options are expected to be passed through unbraced, so they parse as separate attributes at
// the end of the list.
TEST(OdbcConnection, FurtherOptionsFollowAsWritten) {
    const Attributes attributes = parse(Database::odbcConnectionString(
        config("S", "D", {{&Config::odbc, "Port=1433;TDS_Version=7.4"}})));
    // Checked first so that mid() below never runs on a shorter list.
    ASSERT_GE(attributes.size(), 2);
    EXPECT_EQ(attributes.mid(attributes.size() - 2),
              (Attributes{{"Port", "1433"}, {"TDS_Version", "7.4"}}));
}

// Qt takes a text containing ".dsn" for the name of a file DSN and puts
// "FILEDSN=" before it; that prefix must come out empty.
TEST(OdbcConnection, DsnInAValueIsNoFileDsn) {
    const struct Case {
        const char* what;
        Config config;
    } cases[] = {
        {"server name", config("sql.dsnhealth.ph", "HOSPITAL")},
        {"database name", config("SRV", "WARD.DSN")},
        {"driver path", config("SRV", "DB", {{&Config::driver, "/opt/odbc/x.dsn/libtds.so"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = Database::odbcConnectionString(c.config);
        // For FILEDSN to parse as empty, the text itself must begin with ";". By parse's rules,
        // that leading ";" is then skipped, which gives the same attributes as the text alone.
        // Index 1 must still be Server, right after DRIVER.
        const Attributes asQtSendsIt = parse("FILEDSN=" + text);
        ASSERT_FALSE(asQtSendsIt.isEmpty());
        EXPECT_EQ(asQtSendsIt.first(), (std::pair<QString, QString>("FILEDSN", "")));
        EXPECT_EQ(asQtSendsIt.mid(1), parse(text));
        EXPECT_EQ(parse(text).value(1).second, c.config.server);
    }
    // A config with no ".dsn" anywhere must not get the leading ";".
    EXPECT_FALSE(Database::odbcConnectionString(config("SRV", "DB")).startsWith(';'));
}

// Through Qt, the driver manager and FreeTDS to a port where nothing listens:
// the failure must be the driver's own, not a file DSN that does not exist.
TEST(OdbcConnection, ADsnInAValueReachesTheDriver) {
    // The database name holds ".dsn", so reaching the driver's connection error shows the text was
    // not taken for a file DSN.
    try {
        Database::open(config("127.0.0.1", "ward.dsn", {{&Config::odbc, "Port=1;"}}),
                       QStringLiteral("ward.dsn"));
        // Only reached if open returned instead of throwing.
        ADD_FAILURE() << "nothing listens on port 1";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.text().contains("[FreeTDS]")) << error.text().toStdString();
    }
}

} // namespace
