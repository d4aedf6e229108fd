#pragma once

#include <QString>

namespace kiv {

// The first characters of `text` that fit `width` UTF-16 units (a column's
// width), never half of a character outside the basic plane.
QString cutToWidth(const QString& text, qsizetype width);

} // namespace kiv
