#pragma once

#include "forms/report/Fonts.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace kiv::report {

// A sheet of paper in millimetres: its size and the margins inside which its
// content is placed.
struct PageSetup {
    QSizeF paper;
    QMarginsF margins;

    QRectF printable() const { return QRectF(QPointF(0, 0), paper).marginsRemoved(margins); }
};

struct TextStyle {
    FontSpec font;
    // Without a vertical flag a box one line high centres its line and a
    // taller box starts at its top (planLines).
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = true;
};

// One thing printed on a sheet, at a rectangle in millimetres from the
// paper's top-left corner (margins already added).
struct Item {
    enum class Kind {
        Text,  // `text` in `style`, wrapped to the box's width, cut at its edges
        Mark,  // a drawn check mark filling the box
        Frame, // the box's outline
        Rule,  // a line from the rectangle's top-left to its bottom-right
        Image, // the picture file `text`, stretched over the box
        Cover, // a plain white box hiding what was painted under it
    };

    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    TextStyle style = {};
    qreal lineWidth = 0.2; // mm, for frames, rules and marks
    bool grey = false;     // light-grey lines
    // What the item prints, e.g. "db_Patient.LASTNAME" or a label's own
    // text, so a printout can be checked item by item.
    QString name = {};
};

struct Sheet {
    PageSetup page;
    QList<Item> items;
};

// A laid-out printout: what a renderer paints, and what tests inspect.
struct Document {
    QList<Sheet> sheets;
    // What a template of one fixed sheet had to leave off, one sentence each,
    // told to the user before the preview opens and by `kiv --print` on
    // stderr: nothing is left off silently.
    QStringList warnings = {};

    // The items called `name` on a sheet, in the order they were placed.
    QList<Item> itemsNamed(int sheet, const QString& name) const;
};

} // namespace kiv::report
