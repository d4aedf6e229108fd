#pragma once

#include <QString>

namespace kiv {

// The first characters of `text` that fit `width` UTF-16 units (a column's
// width), never half of a character outside the basic plane.
QString cutToWidth(const QString& text, qsizetype width);

// What an edit that turned `before` into `after` leaves in a box of `width`:
// the part just typed or pasted (what differs from `before`) is cut, as a
// length limit would cut it. `cursor` gets the place after that part.
QString keepWithin(const QString& before, const QString& after, qsizetype width,
                   qsizetype* cursor);

} // namespace kiv
