#pragma once

#include <QStringView>

class QSqlDatabase;

namespace kiv {

// SQLite's own LIKE ignores the case of the ASCII letters only; the hospital's
// SQL Server ignores it for every letter ("peña" finds "PEÑA"). Replaces LIKE
// on a SQLite connection of Qt's driver by this match, so one bound pattern
// finds the same rows on both servers.
void useUnicodeLike(const QSqlDatabase& db);

// LIKE's match without regard to case: % any run of characters, _ one
// character, `escape` (when not null) takes the character after it literally.
bool likeMatches(QStringView pattern, QStringView text, char32_t escape = 0);

} // namespace kiv
