#pragma once

#include <QString>

namespace kiv {

// What an edit that turned `before` into `after` leaves in a box of `width`:
// the part just typed or pasted (what differs from `before`) is cut, as a
// length limit would cut it, never through a character. `cursor` gets the
// place after that part.
QString keepWithin(const QString& before, const QString& after, qsizetype width,
                   qsizetype* cursor);

} // namespace kiv
