#pragma once

#include "forms/Cf4Report.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace kiv {

// The parts of the front page that the long-diagnosis layout moves down
// together.
enum class Cf4Part { Top, Dates, History, PastHistory, ObGyn, Signs, General, Heent };

// How far a part of the front page lies lower in `layout` than on the normal
// page, in mm.
qreal cf4PartDrop(Cf4Layout layout, Cf4Part part);

// One printed field of the CF4 front page: where it prints on the printable
// area (inside the 10 mm margins) and how, with the label the drawn form
// gives it.
struct Cf4FrontField {
    enum class Kind { Text, Mark };
    enum class Label {
        Above, // the label over the box
        Right, // the label after the box (check items)
        Left,  // the label before the box, ending at `labelFrom` mm to its left
        None,  // labelled with its group, by the first field of the group
    };

    QString dataset; // "db_Patient"
    QString field;   // "LASTNAME"
    QRectF box;      // mm from the printable area's top-left
    Kind kind = Kind::Text;
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal points = 8.25;
    QString label = {};
    Label labelAt = Label::Above;
    qreal labelWidth = 0; // mm; 0 = the box's width
    Cf4Part part = Cf4Part::Top;
};

// The front page's fields for a layout: the long-diagnosis page has tall
// diagnosis boxes, everything below them lower, and no HEENT others.
QList<Cf4FrontField> cf4FrontFields(Cf4Layout layout);

} // namespace kiv
