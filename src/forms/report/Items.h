#pragma once

#include "forms/report/Document.h"

namespace kiv::report {

// Builders of the items a layout places; rectangles in millimetres.

TextStyle textStyle(Face face, qreal points, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop,
                    bool bold = false, bool wrap = true);

Item textItem(const QRectF& rect, const QString& text, const TextStyle& style,
              const QString& name = {});
// A label: its own text is its name.
Item labelItem(const QRectF& rect, const QString& text, const TextStyle& style);
Item frameItem(const QRectF& rect, qreal lineWidth = 0.2);
Item ruleItem(const QPointF& from, const QPointF& to, qreal lineWidth = 0.2);
Item markItem(const QRectF& rect, const QString& name);
// The picture file `file` stretched over the box.
Item imageItem(const QRectF& rect, const QString& file, const QString& name);
// A white box over the box, hiding a part of a picture that is drawn anew.
Item coverItem(const QRectF& rect, const QString& name);

// Only a field holding exactly "P" prints a check mark: "Y", "N", "p" and
// null print nothing.
bool isMark(const QString& value);

} // namespace kiv::report
