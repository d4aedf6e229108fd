/*
 * Turns the configured version and download servers into URLs. An empty or unusable entry becomes
 * a placeholder on the reserved .invalid domain. isPlaceholder recognizes such hosts, and
 * version() then refuses to give any URL, which keeps UpdateCheck from starting. downloads()
 * resolves two fixed paths even against a placeholder.
 */
#include "app/UpdateServers.h"

#include "data/Config.h"

namespace kiv {

namespace {

const QUrl versionPlaceholder(QStringLiteral("http://version.kiv.invalid"));
const QUrl downloadPlaceholder(QStringLiteral("http://download.kiv.invalid"));

// A host alone means plain HTTP, as the maker's servers have always answered.
QUrl serverFrom(const QString& value, const QUrl& placeholder)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return placeholder;
    const QUrl url(text.contains(QStringLiteral("://")) ? text : QStringLiteral("http://") + text);
    const bool web =
        url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        return placeholder;
    return url;
}

} // namespace

UpdateServers::UpdateServers()
    : versionServer_(versionPlaceholder)
    , downloadServer_(downloadPlaceholder)
{}

UpdateServers::UpdateServers(const Config& config)
    : versionServer_(serverFrom(config.versionServer, versionPlaceholder))
    , downloadServer_(serverFrom(config.downloadServer, downloadPlaceholder))
{}

bool UpdateServers::isPlaceholder(const QUrl& server)
{
    const QString host = server.host();
    // .invalid is a reserved top-level domain that never resolves, so any host ending in it counts
    // as no server at all.
    return host == QLatin1String("invalid") || host.endsWith(QLatin1String(".invalid"));
}

std::optional<QUrl> UpdateServers::version(const QString& pathAndQuery) const
{
    if (isPlaceholder(versionServer_))
        return std::nullopt;
    return versionServer_.resolved(QUrl(pathAndQuery));
}

QList<QUrl> UpdateServers::downloads() const
{
    // The same absolute-path rule holds here, so a path configured for the download server is
    // dropped from both files.
    return {downloadServer_.resolved(QUrl(QStringLiteral("/KIV-wxlt/KIV.exe"))),
            downloadServer_.resolved(QUrl(QStringLiteral("/KIV-wxlt/KIV.zip")))};
}

} // namespace kiv
