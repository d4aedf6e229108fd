#include "data/SqliteLike.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace kiv {

namespace {

QList<uint> folded(QStringView text) {
    QList<uint> out = text.toUcs4();
    for (uint& c : out)
        c = QChar::toCaseFolded(c);
    return out;
}

QStringView textOf(sqlite3_value* value) {
    const auto* data = static_cast<const char16_t*>(sqlite3_value_text16(value));
    return QStringView(data, sqlite3_value_bytes16(value) / qsizetype(sizeof(char16_t)));
}

// A pattern of nothing but % matches any text: a search without a text then
// lists its rows without converting and folding each one's characters.
bool matchesAnyText(QStringView pattern, char32_t escape) {
    return !pattern.isEmpty() && escape != U'%' &&
           std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c == u'%'; });
}

// The ESCAPE character, read in place: SQLite passes it again for every row.
std::optional<char32_t> singleCharacter(QStringView text) {
    if (text.size() == 1 && !text.front().isSurrogate())
        return text.front().unicode();
    if (text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return std::nullopt;
}

// like(pattern, text) and like(pattern, text, escape), as SQLite calls them
// for `text LIKE pattern [ESCAPE escape]`.
void like(sqlite3_context* context, int count, sqlite3_value** values) {
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(values[i]) == SQLITE_NULL)
            return; // the result stays NULL, as with SQLite's own LIKE
    }
    char32_t escape = 0;
    if (count == 3) {
        const std::optional<char32_t> single = singleCharacter(textOf(values[2]));
        if (!single) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = *single;
    }
    const QStringView pattern = textOf(values[0]);
    sqlite3_result_int(context, matchesAnyText(pattern, escape) ||
                                    likeMatches(pattern, textOf(values[1]), escape));
}

} // namespace

bool likeMatches(QStringView patternText, QStringView text, char32_t escape) {
    const QList<uint> pattern = folded(patternText);
    const QList<uint> subject = folded(text);
    const uint escapeFolded = escape ? QChar::toCaseFolded(escape) : 0;
    // The classic match with one remembered %: on a mismatch the last % takes
    // one character more.
    qsizetype p = 0;
    qsizetype s = 0;
    qsizetype afterPercent = -1;
    qsizetype percentTook = 0;
    while (s < subject.size()) {
        if (p < pattern.size()) {
            const bool escaped = escape && pattern[p] == escapeFolded && p + 1 < pattern.size();
            const uint c = escaped ? pattern[p + 1] : pattern[p];
            if (!escaped && c == U'%') {
                afterPercent = ++p;
                percentTook = s;
                continue;
            }
            if ((!escaped && c == U'_') || c == subject[s]) {
                p += escaped ? 2 : 1;
                ++s;
                continue;
            }
        }
        if (afterPercent < 0)
            return false;
        p = afterPercent;
        s = ++percentTook;
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

void useUnicodeLike(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    for (const int arguments : {2, 3})
        sqlite3_create_function_v2(connection, "like", arguments,
                                   SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, like, nullptr,
                                   nullptr, nullptr);
}

} // namespace kiv
