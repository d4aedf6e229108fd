#pragma once

#include "forms/report/Document.h"

namespace kiv::report {

// An item of a band, at a rectangle relative to the band: x from the left
// margin, y from the band's top.
struct BandItem {
    enum class Fit {
        Fixed,   // stays as placed
        Grow,    // a text whose box takes the height of its wrapped text
        Stretch, // a frame or line whose bottom follows the band's bottom
        Bottom,  // moves down with the band's bottom
    };
    Item item;
    Fit fit = Fit::Fixed;
};

// A horizontal strip of a printout. A growing band becomes as tall as its
// tallest growing text needs, keeping the space it had below that text.
struct Band {
    qreal height = 0;
    QList<BandItem> items = {};

    // The band's height once its growing texts are measured.
    qreal finalHeight() const { return laidOut().height; }
    // The items placed with the band's top-left at `origin` (mm on the sheet).
    QList<Item> placedAt(const QPointF& origin) const;

    struct Layout {
        QList<Item> items; // relative to the band's top-left
        qreal height = 0;
    };
    // Measures each growing text once and fits the items to the result.
    Layout laidOut() const;
};

// What every sheet of a printout in bands repeats around its bands.
struct SheetFrame {
    // Placed on every sheet from the printable area's top-left: a letterhead.
    QList<Item> items = {};
    // On every sheet after the first the bands start this far below the
    // printable area's top, clear of the letterhead.
    qreal laterSheetsTop = 0;
    // Begins the bands of every sheet after the first: a column heading. The
    // first sheet's the printout adds where it belongs.
    Band heading = {};
    // At the foot of every sheet's printable area; the bands stop above it.
    Band footer = {};
};

// Places bands top to bottom inside a page's margins and starts a further
// sheet, same page, margins and frame, when the next band does not fit. A
// band moves to the next sheet whole; only a band taller than a whole sheet
// is split, between its items (a ruled text's lines), over as many sheets as
// it takes.
class BandFlow {
public:
    explicit BandFlow(const PageSetup& page, SheetFrame frame = {});

    void add(const Band& band);
    QList<Sheet> sheets() const { return sheets_; }

private:
    void startSheet();
    void place(QList<Item> items, qreal height);
    qreal bandsBottom() const; // mm from the paper's top
    qreal roomOnAFreshSheet() const;

    PageSetup page_;
    SheetFrame frame_;
    QList<Sheet> sheets_;
    qreal cursor_ = 0; // mm from the paper's top
    bool sheetHasBands_ = false;
};

// A text on ruled lines, as the forms print their long free texts: an item
// for each line a box `width` mm wide breaks it into, a rule under each and
// `gap` mm between lines, from `topLeft` down. Every line is an item of its
// own, so a band holding them splits between lines.
struct RuledText {
    QList<BandItem> items;
    qreal height = 0; // none for an empty text
};
RuledText ruledText(const QString& text, const TextStyle& style, const QPointF& topLeft,
                    qreal width, qreal gap, const QString& name);

} // namespace kiv::report
