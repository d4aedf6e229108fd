#pragma once

#include <QString>
#include <QUrl>
#include <memory>

namespace kiv::platform {

// The workstation's cache of downloaded web addresses.
class InternetCache {
public:
    virtual ~InternetCache() = default;
    // Forgets any cached copy of the address; nothing happens when there is none.
    virtual void drop(const QUrl& url) = 0;

    static std::unique_ptr<InternetCache> system();
};

// Linux has no cache shared by all programs: KIV's programs keep theirs as a
// Qt disk cache in one folder of the user's cache directory.
class DiskInternetCache final : public InternetCache {
public:
    explicit DiskInternetCache(QString directory);
    void drop(const QUrl& url) override;

    // ~/.cache/KIV/http, or wherever the desktop puts the user's caches.
    static QString sharedDirectory();

private:
    QString directory_;
};

#ifdef Q_OS_WIN
// The cache of the system's internet functions, from which downloads through
// them are answered.
class WinInetCache final : public InternetCache {
public:
    void drop(const QUrl& url) override;
};
#endif

} // namespace kiv::platform
