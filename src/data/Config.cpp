#include "data/Config.h"

#include <QFile>
#include <utility>

namespace kiv {

namespace {

// The file is written with Notepad on the wards: read it byte for byte as
// Latin-1 so that no byte sequence can fail to decode.
QString valueAfterColon(const QString& line)
{
    QString value = line.mid(line.indexOf(QLatin1Char(':')) + 1);
    qsizetype blanks = 0;
    while (blanks < value.size() && value.at(blanks) <= QLatin1Char(' '))
        ++blanks;
    return value.mid(blanks, Config::maxValueLength);
}

} // namespace

Config Config::read(QIODevice& device)
{
    const std::pair<const char*, QString Config::*> keys[] = {
        {"server:", &Config::server}, {"db:", &Config::db},
        {"kind:", &Config::kind},     {"driver:", &Config::driver},
        {"user:", &Config::user},     {"password:", &Config::password},
        {"odbc:", &Config::odbc},
        {"versionserver:", &Config::versionServer},
        {"downloadserver:", &Config::downloadServer},
    };
    Config config;
    const QList<QByteArray> lines = device.readAll().split('\n');
    for (QByteArray raw : lines) {
        if (raw.endsWith('\r'))
            raw.chop(1);
        const QString line = QString::fromLatin1(raw);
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
