#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace kiv {

struct Config;

// The maker's version and download servers. The program itself names only
// placeholders under the reserved domain ".invalid", never contacted, so no
// workstation asks anything until config.txt names real hosts
// ("versionserver:" and "downloadserver:", a host, host:port or http URL).
class UpdateServers {
public:
    UpdateServers();
    explicit UpdateServers(const Config& config);

    // The version server's address of a path with its query; nothing while
    // the version server is a placeholder.
    std::optional<QUrl> version(const QString& pathAndQuery) const;
    // The addresses from which the updater fetches the new build.
    QList<QUrl> downloads() const;

    static bool isPlaceholder(const QUrl& server);

private:
    QUrl versionServer_;
    QUrl downloadServer_;
};

} // namespace kiv
