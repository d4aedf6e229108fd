/*
 * Paints laid-out sheets onto a paged device, converting each item's millimetre rectangle into
 * device pixels from the device's logical DPI and dispatching on the item's kind. paint sets a
 * page size for each sheet before it begins or opens that page, then hands the sheet to
 * paintSheet. check walks the same items to raise the font and picture errors before anything is
 * painted. Items paint in list order, so later items cover earlier ones.
 */
#include "forms/report/Renderer.h"

#include "forms/report/ReportError.h"
#include "forms/report/TextMetrics.h"

#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace kiv::report {

namespace {

constexpr qreal mmPerInch = 25.4;

// Example: at 300 dpi pxPerMm is 300 / 25.4 ≈ 11.81, so a box 10 mm wide becomes about 118 pixels.
QRectF toDevice(const QRectF& mm, qreal pxPerMm) {
    return QRectF(mm.x() * pxPerMm, mm.y() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm);
}

QPen pen(const Item& item, qreal pxPerMm) {
    // The line width is given in millimetres and scaled with the page, so a 0.2 mm frame stays 0.2
    // mm at any resolution.
    QPen result(item.grey ? QColor(0xc0, 0xc0, 0xc0) : QColor(Qt::black));
    result.setWidthF(item.lineWidth * pxPerMm);
    result.setCapStyle(Qt::FlatCap);
    return result;
}

QString pictureMissing(const QString& file) {
    return QStringLiteral("The picture %1 cannot be read.").arg(file);
}

void paintText(QPainter& painter, const Item& item, const QRectF& box) {
    if (item.text.isEmpty())
        return;
    // Saving and restoring keeps the clip to this item, so the text is cut at its box's edges and
    // later items paint unclipped.
    painter.save();
    painter.setClipRect(box);
    painter.setPen(Qt::black);
    // The text is laid out against the painting device itself, so its line breaks use that
    // device's font metrics.
    const BoxText text(item.text, item.style, box.width(), painter.device());
    text.draw(painter, box.topLeft(),
              planLines(text.lineCount(), box.height(), text.ink(), item.style.alignment));
    painter.restore();
}

// A tick drawn in the box, since no symbol font is at hand to print it.
void paintMark(QPainter& painter, const Item& item, const QRectF& box, qreal pxPerMm) {
    QPainterPath tick;
    // The tick runs from the left at mid-height down to near the bottom, then up to near the top
    // right, in fractions of the box so that it scales with it.
    tick.moveTo(box.left() + 0.12 * box.width(), box.top() + 0.55 * box.height());
    tick.lineTo(box.left() + 0.40 * box.width(), box.top() + 0.85 * box.height());
    tick.lineTo(box.left() + 0.92 * box.width(), box.top() + 0.15 * box.height());
    QPen tickPen(Qt::black, item.lineWidth * pxPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(tick, tickPen);
    painter.restore();
}

void paintImage(QPainter& painter, const Item& item, const QRectF& box) {
    // The picture is read from its file each time it is painted.
    const QImage image(item.text);
    if (image.isNull())
        throw ReportError(pictureMissing(item.text));
    painter.drawImage(box, image);
}

} // namespace

void Renderer::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    for (qsizetype i = 0; i < document_.sheets.size(); ++i) {
        const Sheet& sheet = document_.sheets.at(i);
        // The layout is set before begin for the first sheet and before newPage for the others, so
        // each page takes its own sheet's paper size.
        device.setPageLayout(QPageLayout(
            QPageSize(sheet.page.paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (i == 0) {
            if (!painter.begin(&device))
                throw ReportError(QStringLiteral("The printout cannot be started."));
        } else {
            device.newPage();
        }
        paintSheet(painter, sheet, device.logicalDpiX() / mmPerInch);
    }
    // end is called only when begin has run, which never happens for a document without sheets.
    if (painter.isActive())
        painter.end();
}

void Renderer::check() const {
    for (const Sheet& sheet : document_.sheets)
        for (const Item& item : sheet.items) {
            if (item.kind == Item::Kind::Text && !item.text.isEmpty())
                font(item.style.font);
            // Each picture is loaded and discarded only to see whether it can be read.
            if (item.kind == Item::Kind::Image && QImage(item.text).isNull())
                throw ReportError(pictureMissing(item.text));
        }
}

void Renderer::paintSheet(QPainter& painter, const Sheet& sheet, qreal pxPerMm) {
    for (const Item& item : sheet.items) {
        const QRectF box = toDevice(item.rect, pxPerMm);
        switch (item.kind) {
        case Item::Kind::Text:
            paintText(painter, item, box);
            break;
        case Item::Kind::Mark:
            paintMark(painter, item, box, pxPerMm);
            break;
        case Item::Kind::Frame:
            painter.setPen(pen(item, pxPerMm));
            // No brush, so a frame outlines its box without hiding what lies under it.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            break;
        case Item::Kind::Rule:
            painter.setPen(pen(item, pxPerMm));
            // The rectangle's corners are the rule's ends, so a horizontal rule is a rectangle of
            // zero height.
            painter.drawLine(box.topLeft(), box.bottomRight());
            break;
        case Item::Kind::Image:
            paintImage(painter, item, box);
            break;
        case Item::Kind::Cover:
            painter.fillRect(box, Qt::white);
            break;
        }
    }
}

} // namespace kiv::report
