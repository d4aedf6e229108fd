/*
 * Draws the three icons in code. Each one paints onto a 16 by 16 transparent pixmap with
 * antialiasing and wraps it in a QIcon.
 */
#include "ui/Marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace kiv::marks {

namespace {

QIcon drawn(const std::function<void(QPainter&)>& draw)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

} // namespace

QIcon tick()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Coordinates are pixels of the 16 by 16 pixmap: the tick runs down from (3, 8.5) to (6.5,
        // 12), then up to (13, 4).
        QPainterPath path(QPointF(3, 8.5));
        path.lineTo(6.5, 12);
        path.lineTo(13, 4);
        p.drawPath(path);
    });
}

QIcon cross()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(Qt::red, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QIcon magnifier(const QColor& colour)
{
    return drawn([colour](QPainter& p) {
        // A thin ring of radius 4.5 centred at (6.5, 6.5), then a thicker handle from its lower
        // right towards the corner.
        p.setPen(QPen(colour, 1.8));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
    });
}

} // namespace kiv::marks
