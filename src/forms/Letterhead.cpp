#include "forms/Letterhead.h"

#include "forms/report/Items.h"

#include <QImageReader>

namespace kiv {

namespace {

QList<report::Item> drawnLetterhead(const report::ReportDataset& db_HCI, const QRectF& rect) {
    using report::Face;
    const qreal x = rect.left();
    const qreal w = rect.width();
    const QString name = QStringLiteral("HOSPITAL");
    const QString address = QStringLiteral("ADDRESS");
    return {report::textItem({x, rect.top() + 4.0, w, 7.0}, db_HCI.text(name),
                             report::textStyle(Face::Arial, 14, Qt::AlignHCenter, true),
                             db_HCI.ref(name)),
            report::textItem({x, rect.top() + 11.5, w, 5.0}, db_HCI.text(address),
                             report::textStyle(Face::Arial, 9, Qt::AlignHCenter),
                             db_HCI.ref(address)),
            report::ruleItem({x, rect.top() + 18.0}, {rect.right(), rect.top() + 18.0}, 0.4)};
}

// A banner keeps its proportions, centred in the letterhead's box: the
// hospital's logo is never squeezed to the shape of a sheet's box. A picture
// that cannot be read keeps the box; the printout names it when it paints.
QRectF fitted(const QRectF& box, const QString& picture) {
    const QSize size = QImageReader(picture).size();
    if (size.isEmpty())
        return box;
    QRectF placed(QPointF(), QSizeF(size).scaled(box.size(), Qt::KeepAspectRatio));
    placed.moveCenter(box.center());
    return placed;
}

} // namespace

QList<report::Item> letterhead(const report::ReportDataset& db_HCI, const QRectF& rect,
                               const QString& picture) {
    if (picture.isEmpty())
        return drawnLetterhead(db_HCI, rect);
    return {report::imageItem(fitted(rect, picture), picture, QStringLiteral("letterhead"))};
}

} // namespace kiv
