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

// Places bands top to bottom inside a page's margins and starts a further
// sheet, same page and margins, when the next band does not fit.
class BandFlow {
public:
    explicit BandFlow(const PageSetup& page);

    void add(const Band& band);
    QList<Sheet> sheets() const { return sheets_; }

private:
    void startSheet();

    PageSetup page_;
    QList<Sheet> sheets_;
    qreal cursor_ = 0; // mm from the paper's top
    bool sheetHasBands_ = false;
};

} // namespace kiv::report
