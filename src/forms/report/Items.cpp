/*
 * Builds the Items and TextStyles that layouts place, each builder setting the kind and the few
 * fields it needs and leaving the rest at Item's defaults.
 */
#include "forms/report/Items.h"

namespace kiv::report {

TextStyle textStyle(Face face, qreal points, Qt::Alignment alignment, bool bold, bool wrap) {
    TextStyle style;
    style.font.face = face;
    style.font.points = points;
    style.font.bold = bold;
    style.alignment = alignment;
    // Italic and underline keep FontSpec's defaults, since this builder takes no value for them.
    style.wrap = wrap;
    return style;
}

Item textItem(const QRectF& rect, const QString& text, const TextStyle& style,
              const QString& name) {
    Item item;
    item.kind = Item::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.style = style;
    item.name = name;
    return item;
}

Item labelItem(const QRectF& rect, const QString& text, const TextStyle& style) {
    return textItem(rect, text, style, text);
}

Item frameItem(const QRectF& rect, qreal lineWidth) {
    Item item;
    item.kind = Item::Kind::Frame;
    item.rect = rect;
    item.lineWidth = lineWidth;
    return item;
}

Item ruleItem(const QPointF& from, const QPointF& to, qreal lineWidth) {
    Item item;
    item.kind = Item::Kind::Rule;
    item.rect = QRectF(from, to);
    item.lineWidth = lineWidth;
    return item;
}

Item imageItem(const QRectF& rect, const QString& file, const QString& name) {
    // Aggregate order fills kind, rect and text: the file name is carried in text, which
    // paintImage and Renderer::check read.
    Item item{Item::Kind::Image, rect, file};
    item.name = name;
    return item;
}

Item coverItem(const QRectF& rect, const QString& name) {
    // A cover keeps the default line width, which painting a cover does not use.
    Item item{Item::Kind::Cover, rect, {}};
    item.name = name;
    return item;
}

Item markItem(const QRectF& rect, const QString& name) {
    Item item;
    item.kind = Item::Kind::Mark;
    item.rect = rect;
    // Marks are drawn twice as thick as the default frame and rule line.
    item.lineWidth = 0.4;
    item.name = name;
    return item;
}

bool isMark(const QString& value) {
    // An exact, case-sensitive comparison, so "P" with a blank around it prints nothing either.
    return value == QLatin1String("P");
}

} // namespace kiv::report
