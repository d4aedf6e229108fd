#pragma once

#include "forms/report/Document.h"

namespace kiv::hospitalForm {

// The hospital's own forms (discharge summary, OB history) drawn as labelled
// boxes, for a hospital that supplies no picture of them.

// A frame just outside a field.
report::Item frame(const QRectF& field);
// A field's box: its frame, its caption above it.
QList<report::Item> box(const QRectF& field, const QString& caption);
// A caption in `rect`, left-aligned and centred on the rect's height, as
// beside a field of the same height.
report::Item caption(const QRectF& rect, const QString& text);
// A value over a line with its caption under it, as signatures are written.
QList<report::Item> signatureLine(const QRectF& field, const QString& caption);
// The form's title centred across the paper under the letterhead.
report::Item title(const QString& text, qreal paperWidth);

// Page 1 of a form: the hospital's picture of it across the whole paper
// in place of the drawn `art`, when it names one, and the data over either.
report::Sheet sheet(const QSizeF& paper, const QString& picture, const QList<report::Item>& art,
                    const QList<report::Item>& data);

} // namespace kiv::hospitalForm
