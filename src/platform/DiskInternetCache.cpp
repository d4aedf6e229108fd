/*
 * Removes cached web addresses from a Qt disk cache kept in one folder. On builds other than
 * Windows, this folder-based cache is the one InternetCache::system returns.
 */
#include "platform/InternetCache.h"

#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace kiv::platform {

DiskInternetCache::DiskInternetCache(QString directory)
    : directory_(std::move(directory))
{}

void DiskInternetCache::drop(const QUrl& url)
{
    // A fresh cache object is built on each call and pointed at the folder, so no cache state is
    // kept between calls.
    QNetworkDiskCache cache;
    cache.setCacheDirectory(directory_);
    cache.remove(url);
}

QString DiskInternetCache::sharedDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/KIV/http");
}

std::unique_ptr<InternetCache> InternetCache::system()
{
#ifdef Q_OS_WIN
    return std::make_unique<WinInetCache>();
#else
    return std::make_unique<DiskInternetCache>(DiskInternetCache::sharedDirectory());
#endif
}

} // namespace kiv::platform
