#pragma once

#include "forms/report/Document.h"

#include <QImage>
#include <QList>

namespace kiv::test {

// The pages of a document as they come out on paper: written to PDF and
// rasterised by poppler's pdftoppm at `dpi`. Fails the test and returns no
// page when either step fails.
QList<QImage> printedPages(const report::Document& document, int dpi);

// A rectangle in millimetres from the paper's corner as pixels at `dpi`,
// rounded outwards.
QRect pixelsOf(const QRectF& mm, int dpi);

// Pixels darker than `threshold` (0 black, 255 white) in `area` of `image`.
int darkPixels(const QImage& image, const QRect& area, int threshold = 128);

// The box round every pixel darker than `threshold` in `area`; empty when
// there is none.
QRect inkBox(const QImage& image, const QRect& area, int threshold = 128);

} // namespace kiv::test
