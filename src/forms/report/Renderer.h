#pragma once

#include "forms/report/Document.h"

class QPagedPaintDevice;
class QPainter;

namespace kiv::report {

// Paints a laid-out document, one sheet per page. The preview, the printer
// and PDF files all go through here, so they show the same thing.
class Renderer {
public:
    explicit Renderer(const Document& document)
        : document_(document) {}

    // Sets each page's size (no margins: positions are from the paper's
    // corner) and paints the sheets. A printer must be in full-page mode.
    // Throws ReportError for a missing font or picture file.
    void paint(QPagedPaintDevice& device) const;
    // Throws the ReportError painting would meet (a missing font or picture)
    // without painting anything.
    void check() const;

    // One sheet with `pxPerMm` device pixels to the millimetre, the painter's
    // origin at the paper's corner.
    static void paintSheet(QPainter& painter, const Sheet& sheet, qreal pxPerMm);

private:
    const Document& document_;
};

} // namespace kiv::report
