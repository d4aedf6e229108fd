#include "data/FilesInUse.h"

#include "data/Config.h"

#include <QFileInfo>
#include <filesystem>

namespace kiv {

namespace fs = std::filesystem;

namespace {

// Where a write to `file` lands: symbolic links followed, also one that
// points to a file not there yet, and the folders made canonical.
fs::path landing(fs::path file) {
    std::error_code error;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(file, error)); ++hops) {
        const fs::path target = fs::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    const fs::path resolved = fs::weakly_canonical(fs::absolute(file, error), error);
    return error ? file : resolved;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::exists(a, error) && fs::exists(b, error))
        return fs::equivalent(a, b, error);
    return landing(a) == landing(b);
}

fs::path pathOf(const QString& file) {
    return QFileInfo(file).filesystemFilePath();
}

} // namespace

FilesInUse FilesInUse::of(const QString& configPath) {
    FilesInUse inUse;
    inUse.files_.append({configPath, QStringLiteral("the config.txt")});
    Config config;
    if (!Config::readFile(configPath, config) ||
        config.serverKind() != Config::ServerKind::Sqlite || config.db.isEmpty())
        return inUse;
    // A relative database name is found from the working folder, as the
    // connection finds it.
    inUse.files_.append({config.db, QStringLiteral("the hospital database")});
    // SQLite names its working files after the database as given, or after
    // the file a link leads to.
    const QString linked = QFileInfo(landing(pathOf(config.db))).filePath();
    for (const QString& database : {config.db, linked}) {
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            inUse.files_.append({database + QLatin1String(suffix),
                                 QStringLiteral("a working file of the hospital database")});
    }
    return inUse;
}

QString FilesInUse::refusal(const QString& output) const {
    const fs::path target = pathOf(output);
    for (const File& file : files_) {
        if (sameFile(target, pathOf(file.path)))
            return QStringLiteral("Cannot write %1: it is %2 in use.").arg(output, file.what);
    }
    return {};
}

} // namespace kiv
