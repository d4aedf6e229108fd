#pragma once

#include <QString>
#include <QStringList>

namespace kiv {

// The files a run depends on: the config.txt it read and, for a SQLite
// hospital, the database file with its journal, WAL and shared-memory files.
// An output written over one of them would destroy the hospital or the
// configuration, whatever name (a relative path, a symbolic or hard link)
// it was given by.
class FilesInUse {
public:
    // From the config.txt at `configPath` (read here when it exists).
    static FilesInUse of(const QString& configPath);

    // Why `output` must not be written, or empty when it may.
    QString refusal(const QString& output) const;

private:
    struct File {
        QString path;
        QString what;
    };
    QList<File> files_;
};

} // namespace kiv
