/*
 * Builds the drawn pieces of a hospital form as report items (frames, captions in 6.5-point Arial,
 * signature lines, the title) and assembles a page from either this art or a full-page picture,
 * with the data laid over it.
 */
#include "forms/HospitalForm.h"

#include "forms/report/Items.h"

namespace kiv::hospitalForm {

namespace {

using report::Face;

report::TextStyle captionStyle(Qt::Alignment alignment) {
    return report::textStyle(Face::Arial, 6.5, alignment);
}

} // namespace

report::Item frame(const QRectF& field) {
    // The frame stands 0.5 outside the field at each side and 0.4 above and below, in a 0.2 line,
    // so a value filling the field does not touch it.
    return report::frameItem(field.adjusted(-0.5, -0.4, 0.5, 0.4), 0.2);
}

QList<report::Item> box(const QRectF& field, const QString& caption) {
    const report::Item outline = frame(field);
    // The caption's 3.0-high strip ends 0.2 above the frame's top: a field at top 49.3 gets a
    // frame at 48.9 and a caption from 45.7 to 48.7.
    const QRectF above(outline.rect.left(), outline.rect.top() - 3.2, outline.rect.width(), 3.0);
    return {outline,
            report::labelItem(above, caption, captionStyle(Qt::AlignLeft | Qt::AlignBottom))};
}

report::Item caption(const QRectF& rect, const QString& text) {
    return report::labelItem(rect, text, captionStyle(Qt::AlignLeft | Qt::AlignVCenter));
}

QList<report::Item> signatureLine(const QRectF& field, const QString& caption) {
    const qreal y = field.bottom() + 0.5;
    return {report::ruleItem({field.left(), y}, {field.right(), y}, 0.2),
            report::labelItem({field.left(), y + 0.5, field.width(), 3.0}, caption,
                              captionStyle(Qt::AlignHCenter | Qt::AlignTop))};
}

report::Item title(const QString& text, qreal paperWidth) {
    return report::labelItem({0, 30.0, paperWidth, 6.0}, text,
                             report::textStyle(Face::Arial, 12, Qt::AlignHCenter, true));
}

report::Sheet sheet(const QSizeF& paper, const QString& picture, const QList<report::Item>& art,
                    const QList<report::Item>& data) {
    report::Sheet page{{paper, {}}, {}};
    if (picture.isEmpty())
        page.items = art;
    else
        page.items << report::imageItem(QRectF(QPointF(0, 0), paper), picture,
                                        QStringLiteral("background"));
    // The data goes last so that it paints over the picture or the art.
    page.items << data;
    return page;
}

} // namespace kiv::hospitalForm
