#pragma once

#include <QString>

class QIODevice;

namespace kiv {

// The workstation's config.txt, in Windows-1252 or, behind a byte-order mark,
// UTF-8; CR LF, LF and CR end lines. A key counts only at the very first
// character of a line (case-sensitive); the value is what follows the first
// colon, with leading blanks removed and cut to 100 characters; the last
// occurrence wins.
struct Config {
    enum class ServerKind { SqlServer, Sqlite };

    QString server;   // "server:" database server (SQL Server)
    QString db;       // "db:" database name, or the file for SQLite
    QString kind;     // "kind:" "mssql" (default) or "sqlite"
    QString driver;   // "driver:" ODBC driver name
    QString user;     // "user:" SQL Server login
    QString password; // "password:" never shown or logged
    QString odbc;     // "odbc:" further ODBC connection options, e.g. "Port=1433"
    QString versionServer;  // "versionserver:" host (or URL) asked for newer builds
    QString downloadServer; // "downloadserver:" host (or URL) the updater downloads from
    QString cf4Front;       // "cf4front:" scan of the CF4 front page, printed under its fields
    QString cf4FrontLong;   // "cf4frontlong:" the same for the long-diagnosis front page
    QString cf3Page1;       // "cf3page1:" scan of the CF3's page 1, printed under its fields
    QString cf3Page2;       // "cf3page2:" the same for the CF3's page 2
    QString dsForm;         // "dsform:" scan of the hospital's discharge-summary form
    QString obForm;         // "obform:" scan of the hospital's OB history and PE form
    QString referralForm;   // "refform:" scan of the referral form
    QString letterhead;     // "letterhead:" picture of the hospital's letterhead banner
    QString certificationId; // "certificationid:" the eClaims software certification id
    QString eclaimsCert;     // "eclaimscert:" the insurer's PEM certificate for attachments
    QString eclaimsMime;     // "eclaimsmime:" the MIME type written into a CF4 attachment
    QString eclaimsPadding;  // "eclaimspadding:" the attachments' AES padding: zero or pkcs7

    ServerKind serverKind() const;
    QString odbcDriver() const;
    QString loginUser() const;
    QString loginPassword() const;

    static Config read(QIODevice& device);
    // Reads the file; returns false when it does not exist.
    static bool readFile(const QString& path, Config& out);

    static constexpr int maxValueLength = 100;
    static constexpr const char* fileName = "config.txt";
};

} // namespace kiv
