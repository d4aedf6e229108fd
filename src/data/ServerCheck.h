#pragma once

#include "data/Schema.h"

#include <QStringList>

class QSqlRecord;

namespace kiv {

class Database;

// Tries a hospital database without changing its tables, for the hospital's
// staff to run before the wards do (`kiv --check-server`). It reads no rows
// from every table and column the program uses and compares the types the
// driver reports; then, on a temporary table of its own session, it inserts a
// row reading its identity back, updates it checking the rows affected and
// reads it back; an update of no row of the summaries, undone, tells whether
// the hospital's own tables may be written. Every step adds a line to the report.
class ServerCheck {
public:
    struct Report {
        QStringList lines;
        QStringList problems; // the lines that are not "OK"
        bool passed() const { return problems.isEmpty(); }
        void ok(const QString& text);
        // `kind` is one word: MISSING, TYPE or FAILED.
        void problem(const char* kind, const QString& text);
    };

    explicit ServerCheck(Database& db)
        : db_(db) {}

    Report run();

    // Reads config.txt at `configPath` as the program does, connects and runs
    // the check; a missing file or a refused connection is reported too.
    static Report checkConfigured(const QString& configPath);

private:
    void checkTable(const schema::Table& table);
    void checkWriteRoundTrip();
    void checkHospitalWritable();
    QSqlRecord zeroRows(const QString& table, const QStringList& columns);

    Database& db_;
    Report report_;
};

} // namespace kiv
