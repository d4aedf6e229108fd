/*
 * Paints band captions above a table's columns. Each band's rectangle is worked out from the
 * header's section positions and sizes at paint time. The widget repaints whenever a section is
 * resized, the header lays itself out again, or the view scrolls sideways.
 */
#include "ui/BandHeader.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

namespace kiv {

BandHeader::BandHeader(QTableView* view, QList<Band> bands, QWidget* parent)
    : QWidget(parent)
    , view_(view)
    , bands_(std::move(bands)) {
    QHeaderView* header = view_->horizontalHeader();
    const auto repaint = [this] { update(); };
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

QSize BandHeader::sizeHint() const {
    // The height is one line of text plus eight pixels, leaving room around the caption. The width
    // of 0 leaves the width to the layout.
    return {0, fontMetrics().height() + 8};
}

QRect BandHeader::bandRect(int band) const {
    const Band& b = bands_.at(band);
    const QHeaderView* header = view_->horizontalHeader();
    // Section positions count from the viewport's left edge.
    const int left =
        view_->viewport()->geometry().left() + header->sectionViewportPosition(b.first);
    const int right = view_->viewport()->geometry().left() +
                      header->sectionViewportPosition(b.last) + header->sectionSize(b.last);
    // The rectangle runs from the first column's left edge to the last column's right edge. QPoint
    // corners are inclusive, hence the minus one on each.
    return QRect(QPoint(left, 0), QPoint(right - 1, height() - 1));
}

void BandHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int band = 0; band < bands_.size(); ++band) {
        const QRect area = bandRect(band);
        painter.fillRect(area, palette().button());
        painter.setPen(palette().mid().color());
        // The border is drawn one pixel inside, so its right and bottom lines stay within the
        // area.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(palette().buttonText().color());
        painter.drawText(area, Qt::AlignCenter, bands_.at(band).caption);
    }
}

} // namespace kiv
