#include "demo/DemoHospital.h"

#include "data/Database.h"
#include "demo/DemoAdmissions.h"
#include "demo/DemoReference.h"
#include "data/Schema.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace kiv {

namespace {

void build(Database& db, const DemoOptions& options)
{
    // Nothing to recover if a build fails: its file is thrown away.
    db.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
    db.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    Transaction transaction(db);
    for (const QString& statement : schema::sqliteStatements())
        db.exec(statement);
    const demo::Reference reference =
        demo::writeReference(db, options.now, options.admissions >= DemoOptions::scaleAdmissions);
    demo::writeAdmissions(db, reference, options);
    transaction.commit();
}

// A build stopped from outside (Ctrl+C, a terminal closed, kill) removes its
// partial file on the way out, as a failed one does.
class RemovedWhenStopped {
public:
    explicit RemovedWhenStopped(const QString& file)
    {
        const QByteArray name = QFile::encodeName(file);
        if (size_t(name.size()) >= sizeof(path_))
            return;
        std::memcpy(path_, name.constData(), size_t(name.size()) + 1);
        for (size_t i = 0; i < std::size(stops_); ++i)
            previous_[i] = std::signal(stops_[i], stopped);
    }
    ~RemovedWhenStopped()
    {
        if (!path_[0])
            return;
        for (size_t i = 0; i < std::size(stops_); ++i)
            std::signal(stops_[i], previous_[i]);
        path_[0] = '\0';
    }
    RemovedWhenStopped(const RemovedWhenStopped&) = delete;
    RemovedWhenStopped& operator=(const RemovedWhenStopped&) = delete;

private:
    static void stopped(int stop)
    {
        std::remove(path_);
        std::signal(stop, SIG_DFL);
        std::raise(stop);
    }

#ifdef SIGHUP
    static constexpr int stops_[] = {SIGINT, SIGTERM, SIGHUP};
#else
    static constexpr int stops_[] = {SIGINT, SIGTERM};
#endif
    void (*previous_[std::size(stops_)])(int) = {};
    static inline char path_[4096] = {};
};

} // namespace

void createDemoHospital(const QString& file, const DemoOptions& options)
{
    const auto failure = [&](const QString& reason) {
        return DemoError(
            QStringLiteral("Cannot create the demo hospital \"%1\": %2").arg(file, reason));
    };
    if (QFileInfo::exists(file))
        throw failure(QStringLiteral("the file exists already."));

    // Built beside the target and renamed at the end, so that a failed build
    // never leaves a half-written hospital under the real name.
    QTemporaryFile partial(QFileInfo(file).absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!partial.open())
        throw failure(QStringLiteral("cannot write in its folder: ") + partial.errorString());
    partial.close();
    const RemovedWhenStopped removedWhenStopped(partial.fileName());
    try {
        const auto db = Database::openSqlite(
            partial.fileName(), QStringLiteral("kiv-demo-") + QUuid::createUuid().toString());
        build(*db, options);
    } catch (const std::exception& error) {
        throw failure(QString::fromStdString(error.what()));
    }
    // A temporary file is private to its owner; a hospital file is not.
    partial.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!partial.rename(file))
        throw failure(partial.errorString());
    partial.setAutoRemove(false);
}

} // namespace kiv
