/*
 * Turns a report document into grayscale page images and measures the ink on them. printedPages()
 * writes a PDF into a temporary directory and has pdftoppm render it. pixelsOf() maps millimetre
 * rectangles to pixel rectangles. darkPixels() and inkBox() scan rows within such a rectangle at
 * one byte per pixel, so they expect Grayscale8 images as printedPages() returns them.
 */
#include "support/PdfRaster.h"

#include "forms/ReportOutput.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kiv::test {

QList<QImage> printedPages(const report::Document& document, int dpi) {
    // The directory and every page file in it are removed when dir goes out of scope; the images
    // are loaded into memory before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    writePdf(document, pdf);
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf,
                  dir.filePath(QStringLiteral("page"))});
    if (!raster.waitForFinished(60000) || raster.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed on " << pdf.toStdString();
        return {};
    }
    // The allocation limit is a process-wide setting of QImageReader, not one tied to this call.
    QImageReader::setAllocationLimit(512); // MB: a long page at 600 dpi, read as 32 bits a pixel
    QList<QImage> pages;
    // pdftoppm numbers the pages with as many digits as the last one needs.
    const QStringList files =
        QDir(dir.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages << QImage(dir.filePath(file)).convertToFormat(QImage::Format_Grayscale8);
    return pages;
}

QRect pixelsOf(const QRectF& mm, int dpi) {
    // 25.4 mm make an inch, so 300 dpi gives about 11.811 px/mm. The rectangle (10, 10, 20×5 mm)
    // spans 118.11 to 354.33 by 118.11 to 177.17, and toAlignedRect turns that into (118, 118,
    // 237×60).
    const qreal perMm = dpi / 25.4;
    return QRectF(mm.topLeft() * perMm, mm.size() * perMm).toAlignedRect();
}

int darkPixels(const QImage& image, const QRect& area, int threshold) {
    // The area is clipped to the image, so an area reaching off the page reads no outside memory;
    // an empty intersection runs no loop and returns 0.
    const QRect inside = area & image.rect();
    int dark = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = inside.left(); x <= inside.right(); ++x)
            dark += row[x] < threshold;
    }
    return dark;
}

QRect inkBox(const QImage& image, const QRect& area, int threshold) {
    const QRect inside = area & image.rect();
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (row[x] < threshold)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace kiv::test
