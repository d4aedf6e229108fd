#pragma once

#include <QColor>
#include <QIcon>

namespace kiv::marks {

// Drawn, not taken from a symbol font, so they look the same on every
// workstation: a green tick for yes, a red cross for no, and the magnifier of
// the search buttons.
QIcon tick();
QIcon cross();
QIcon magnifier(const QColor& colour = QColor(60, 60, 60));

} // namespace kiv::marks
