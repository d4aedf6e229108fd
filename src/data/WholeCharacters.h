#pragma once

#include <QString>

namespace kiv::text {

// Texts are cut to a column's width in UTF-16 units, as the columns count
// them; a character outside the basic plane takes two units and is kept or
// dropped whole, never split into a half that no server can store.

// Where a cut at `units` falls: `units`, or one less where that would split
// a character in two.
qsizetype wholeCut(QStringView text, qsizetype units);
// The longest start of `text` that fits `units` without splitting a character.
QString leftWhole(const QString& text, qsizetype units);
// The first `count` characters (not units) of `text`.
QString firstCharacters(const QString& text, qsizetype count);

} // namespace kiv::text
