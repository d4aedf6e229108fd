#pragma once

#include "forms/report/Document.h"

namespace kiv::report {

// The height in millimetres that `text` takes in `style` when wrapped to
// `width` millimetres, measured at print resolution so that the layout agrees
// with the PDF and the printer.
qreal textHeight(const QString& text, const TextStyle& style, qreal width);

// The flags both the measure and the painter use for a text box.
int textFlags(const TextStyle& style);

// The resolution texts are measured at, in dots per inch.
inline constexpr int measureDpi = 1200;

} // namespace kiv::report
