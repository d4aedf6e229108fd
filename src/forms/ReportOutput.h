#pragma once

#include "forms/report/Document.h"
#include "forms/report/ReportError.h"

#include <QString>

class QWidget;

namespace kiv {

class Messages;

// A modal QPrintPreviewDialog over the document, with an "Export to PDF"
// action added; a font, picture or file failure shows in the error box, and
// each of the document's warnings in a warning box before the preview opens.
void showPreview(const report::Document& document, Messages& messages, QWidget* parent);

// The file the preview's export writes: ".pdf" added to a name typed
// without an extension.
QString withPdfSuffix(const QString& file);

// Renders to a PDF file; throws ReportError when the file cannot be written or
// a font or picture file is missing. The file is replaced only once the whole
// document has been written.
void writePdf(const report::Document& document, const QString& file);

} // namespace kiv
