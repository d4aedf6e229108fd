#include "data/Config.h"

#include "data/WholeCharacters.h"

#include <QFile>
#include <QStringDecoder>
#include <utility>

namespace kiv {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five bytes it
// leaves undefined keep their C1 code points, as Windows itself maps them.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = code >= 0x80 && code < 0xA0 ? QChar(cp1252High[code - 0x80]) : QChar(code);
    }
    return text;
}

// Notepad saves in the workstation's ANSI code page, or as UTF-8 with a
// byte-order mark; no byte sequence can fail to decode either way.
QString decode(const QByteArray& bytes)
{
    static constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");
    if (bytes.startsWith(utf8Mark))
        return QStringDecoder(QStringDecoder::Utf8)(QByteArrayView(bytes).sliced(utf8Mark.size()));
    return fromWindows1252(bytes);
}

// CR LF, a bare LF and a bare CR all end a line, so no CR is left in a value
// whichever editor wrote the file.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

QString valueAfterColon(const QString& line)
{
    QString value = line.mid(line.indexOf(QLatin1Char(':')) + 1);
    qsizetype blanks = 0;
    while (blanks < value.size() && value.at(blanks) <= QLatin1Char(' '))
        ++blanks;
    return text::leftWhole(value.mid(blanks), Config::maxValueLength);
}

} // namespace

Config Config::read(QIODevice& device)
{
    const std::pair<const char*, QString Config::*> keys[] = {
        {"server:", &Config::server},
        {"db:", &Config::db},
        {"kind:", &Config::kind},
        {"driver:", &Config::driver},
        {"user:", &Config::user},
        {"password:", &Config::password},
        {"odbc:", &Config::odbc},
        {"versionserver:", &Config::versionServer},
        {"downloadserver:", &Config::downloadServer},
        {"cf4front:", &Config::cf4Front},
        {"cf4frontlong:", &Config::cf4FrontLong},
        {"cf3page1:", &Config::cf3Page1},
        {"cf3page2:", &Config::cf3Page2},
        {"dsform:", &Config::dsForm},
        {"obform:", &Config::obForm},
        {"refform:", &Config::referralForm},
        {"letterhead:", &Config::letterhead},
        {"certificationid:", &Config::certificationId},
        {"eclaimscert:", &Config::eclaimsCert},
        {"eclaimsmime:", &Config::eclaimsMime},
        {"eclaimspadding:", &Config::eclaimsPadding},
    };
    Config config;
    for (const QString& line : splitLines(decode(device.readAll()))) {
        for (const auto& [key, member] : keys) {
            if (line.startsWith(QLatin1String(key)))
                config.*member = valueAfterColon(line);
        }
    }
    return config;
}

bool Config::readFile(const QString& path, Config& out)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    out = read(file);
    return true;
}

Config::ServerKind Config::serverKind() const
{
    return kind.trimmed().compare(QLatin1String("sqlite"), Qt::CaseInsensitive) == 0
               ? ServerKind::Sqlite
               : ServerKind::SqlServer;
}

QString Config::odbcDriver() const
{
    return driver.isEmpty() ? QStringLiteral("FreeTDS") : driver;
}

// The hospital system's own login; kept as defaults so an unchanged config
// behaves as every workstation always has.
QString Config::loginUser() const
{
    return user.isEmpty() ? QStringLiteral("sa") : user;
}

QString Config::loginPassword() const
{
    return password.isEmpty() ? QStringLiteral("4190852") : password;
}

} // namespace kiv
