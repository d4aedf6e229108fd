#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/InternetCache.h"

#include <windows.h>
// after windows.h, which declares its types
#include <wininet.h>

#ifdef _MSC_VER
#pragma comment(lib, "wininet.lib")
#endif

namespace kiv::platform {

void WinInetCache::drop(const QUrl& url)
{
    // Fails harmlessly when the address was never cached.
    const std::wstring address = url.toString(QUrl::FullyEncoded).toStdWString();
    DeleteUrlCacheEntryW(address.c_str());
}

} // namespace kiv::platform

#endif
