/*
 * Shows a report document in a maximized print preview that gains an Export to PDF action, and
 * writes documents to PDF files. showPreview first checks that the document can render, then shows
 * its warnings and runs the dialog. A failure while painting is reported only after the dialog
 * closes. exportPdf asks for a file name and hands it to writePdf, which writes through QSaveFile.
 * Every failure travels as ReportError.
 */
#include "forms/ReportOutput.h"

#include "forms/report/Renderer.h"
#include "forms/report/TextMetrics.h"
#include "ui/Messages.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <QToolBar>

namespace kiv {

namespace {

void exportPdf(const report::Document& document, Messages& messages, QWidget* parent) {
    const QString file = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Export to PDF"), QString(), QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty())
        return;
    try {
        writePdf(document, withPdfSuffix(file));
    } catch (const ReportError& error) {
        messages.error(parent, error.text());
    }
}

} // namespace

void showPreview(const report::Document& document, Messages& messages, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    // Full-page mode makes the printer's coordinates start at the paper's corner rather than at
    // the printable area.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, parent);
    QString failure;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) {
                         try {
                             report::Renderer(document).paint(*target);
                         } catch (const ReportError& error) {
                             // Painting can run many times while the dialog is open, so an error
                             // is kept here and shown once after exec returns.
                             failure = error.text();
                         }
                     });
    // The export action is added only when the dialog has a toolbar to hold it.
    if (auto* toolBar = preview.findChild<QToolBar*>()) {
        QAction* exportAction = toolBar->addAction(QStringLiteral("Export to PDF"));
        QObject::connect(exportAction, &QAction::triggered, &preview,
                         [&document, &messages, &preview] { exportPdf(document, messages, &preview); });
    }
    // A missing font shows once, before an empty preview would leave the user guessing.
    try {
        report::Renderer(document).check();
    } catch (const ReportError& error) {
        messages.error(parent, error.text());
        // A document that fails the check never opens, and its warnings are not shown.
        return;
    }
    for (const QString& warning : document.warnings)
        messages.warning(parent, warning);
    // The page fills the screen's width, readable at once.
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
        pages->fitToWidth();
    preview.exec();
    if (!failure.isEmpty())
        messages.error(parent, failure);
}

QString withPdfSuffix(const QString& file) {
    // "report" becomes "report.pdf", while "report.txt" stays as typed because any suffix counts.
    return QFileInfo(file).suffix().isEmpty() ? file + QStringLiteral(".pdf") : file;
}

void writePdf(const report::Document& document, const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw ReportError(
            QStringLiteral("The file %1 cannot be written: %2").arg(file, out.errorString()));
    {
        // The writer lives in its own scope so that it finishes the PDF before the file is
        // committed.
        QPdfWriter writer(&out);
        writer.setResolution(report::measureDpi);
        writer.setCreator(QStringLiteral("KIV"));
        report::Renderer(document).paint(writer);
    }
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file in
    // place.
    if (!out.commit())
        throw ReportError(
            QStringLiteral("The file %1 cannot be written: %2").arg(file, out.errorString()));
}

} // namespace kiv
