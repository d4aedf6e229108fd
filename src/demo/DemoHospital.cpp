#include "demo/DemoHospital.h"

#include "data/Database.h"
#include "demo/DemoAdmissions.h"
#include "demo/DemoReference.h"
#include "data/Schema.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>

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
