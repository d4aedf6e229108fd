#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace kiv::test {

// A word of a PDF as poppler's pdftotext finds it, its box in millimetres
// from the page's top-left corner.
struct PdfWord {
    int page = 0; // from 0
    QString text;
    QRectF box;
};

// Every word of the file; fails the test when pdftotext cannot run.
QList<PdfWord> pdfWords(const QString& file);

} // namespace kiv::test
