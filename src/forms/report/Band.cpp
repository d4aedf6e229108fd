/*
 * Lays out bands of items, grows their texts to the measured height, and flows the bands down
 * sheets that repeat a frame. Band::laidOut measures each growing text once and derives from the
 * largest growth the band's height and its other items' heights and offsets. BandFlow::add places
 * each band's layout at a cursor that runs down the current sheet, and calls startSheet when the
 * band would pass the footer. A band taller than a fresh sheet's room is cut between its items by
 * cutAbove, one piece per sheet. ruledText builds the one-item-per-line bands that such a cut can
 * split.
 */
#include "forms/report/Band.h"

#include "forms/report/Items.h"
#include "forms/report/TextMetrics.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace kiv::report {

namespace {

// Extra height a growing text needs beyond its box, never negative: a 5 mm box whose text wraps to
// 12 mm grows by 7; any other fit grows by 0.
qreal growthOf(const BandItem& bandItem) {
    if (bandItem.fit != BandItem::Fit::Grow)
        return 0;
    const Item& item = bandItem.item;
    return std::max<qreal>(0, textHeight(item.text, item.style, item.rect.width()) -
                                  item.rect.height());
}

} // namespace

Band::Layout Band::laidOut() const {
    // The growths are kept so the second pass reuses them instead of measuring each text again.
    std::vector<qreal> growths;
    growths.reserve(size_t(items.size()));
    qreal growth = 0;
    for (const BandItem& item : items) {
        growths.push_back(growthOf(item));
        growth = std::max(growth, growths.back());
    }
    // Example: a 20 mm band whose texts grow by 3 and 7 becomes 27 mm tall; the largest growth
    // sets the band's height.
    Layout layout{{}, height + growth};
    layout.items.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        Item item = items[i].item;
        switch (items[i].fit) {
        case BandItem::Fit::Fixed:
            break;
        case BandItem::Fit::Grow:
            item.rect.setHeight(item.rect.height() + growths[size_t(i)]);
            break;
        case BandItem::Fit::Stretch:
            // Stretch and Bottom follow the band's largest growth, not an item's own: with growths
            // 3 and 7 a stretched frame gains 7 and a Bottom item moves down 7.
            item.rect.setHeight(item.rect.height() + growth);
            break;
        case BandItem::Fit::Bottom:
            item.rect.translate(0, growth);
            break;
        }
        layout.items << item;
    }
    return layout;
}

QList<Item> Band::placedAt(const QPointF& origin) const {
    QList<Item> placed = laidOut().items;
    for (Item& item : placed)
        item.rect.translate(origin);
    return placed;
}

BandFlow::BandFlow(const PageSetup& page, SheetFrame frame)
    : page_(page)
    , frame_(std::move(frame)) {
    // Starting the first sheet here keeps sheets_ non-empty, which place and add rely on when they
    // write to sheets_.last().
    startSheet();
}

qreal BandFlow::bandsBottom() const {
    // The footer's final height is measured on each call, so growing footer texts push the bands'
    // bottom up.
    return page_.printable().bottom() - frame_.footer.finalHeight();
}

// The room a sheet after the first gives its bands: below laterSheetsTop and the heading, above
// the footer; add compares each band against it.
qreal BandFlow::roomOnAFreshSheet() const {
    return bandsBottom() - page_.printable().top() - frame_.laterSheetsTop -
           frame_.heading.finalHeight();
}

void BandFlow::startSheet() {
    const QRectF printable = page_.printable();
    // Read before appending, since after that the list is never empty.
    const bool first = sheets_.isEmpty();
    sheets_ << Sheet{page_, {}};
    for (Item item : frame_.items) {
        // Frame items are relative to the printable area's top-left, not to the paper's corner.
        item.rect.translate(printable.topLeft());
        sheets_.last().items << item;
    }
    sheets_.last().items << frame_.footer.placedAt({printable.left(), bandsBottom()});
    cursor_ = printable.top();
    // The heading placed below does not count as a band, so the next band goes on this sheet
    // whatever its height and cannot start yet another sheet.
    sheetHasBands_ = false;
    if (!first) {
        cursor_ += frame_.laterSheetsTop;
        const Band::Layout heading = frame_.heading.laidOut();
        place(heading.items, heading.height);
    }
}

void BandFlow::place(QList<Item> items, qreal height) {
    // Items come relative to the band and the left margin; the cursor gives the band's top on the
    // sheet.
    for (Item& item : items)
        item.rect.translate(page_.printable().left(), cursor_);
    sheets_.last().items << items;
    cursor_ += height;
}

namespace {

constexpr qreal tolerance = 1e-6;

// Where to cut a band's items so that those above the cut end at most
// `limit` below its top: the top of the first item to go on, the lowest such
// place that cuts through no item. None (0) when there is none.
qreal cutAbove(const QList<Item>& items, qreal height, qreal limit) {
    // The band's own bottom is a candidate, so a band that fits under `limit` is cut at its end;
    // tops at 0 are skipped as they would leave nothing above the cut.
    std::vector<qreal> places{height};
    for (const Item& item : items)
        if (item.rect.top() > tolerance)
            places.push_back(item.rect.top());
    // Places are tried from the lowest upwards, so the first that fits keeps the most on this
    // sheet. Example: lines at 0, 5 and 10, each 5 high, band 15, limit 12: 15 fails because the
    // third line ends at 15 > 12, 10 fits, so the cut is at 10.
    std::sort(places.begin(), places.end(), std::greater<>());
    for (const qreal y : places) {
        const bool fits = std::none_of(items.begin(), items.end(), [y, limit](const Item& item) {
            const bool above = item.rect.top() < y - tolerance;
            return above && (item.rect.bottom() > limit + tolerance ||
                             item.rect.bottom() > y + tolerance);
        });
        if (fits)
            return y;
    }
    return 0;
}

} // namespace

void BandFlow::add(const Band& band) {
    Band::Layout layout = band.laidOut();
    // A band that fits on a fresh sheet is never split: it moves whole to a new sheet when it
    // overflows this one, unless this sheet holds no band yet.
    if (layout.height <= roomOnAFreshSheet() + tolerance) {
        if (sheetHasBands_ && cursor_ + layout.height > bandsBottom() + tolerance)
            startSheet();
        place(layout.items, layout.height);
        sheetHasBands_ = true;
        return;
    }
    // Taller than a sheet: what fits here, then on as many sheets as it takes.
    QList<Item> rest = layout.items;
    qreal restHeight = layout.height;
    // Runs while what is left is taller than the room left on the current sheet.
    while (restHeight > bandsBottom() - cursor_ + tolerance) {
        const qreal room = bandsBottom() - cursor_;
        qreal cut = cutAbove(rest, restHeight, room);
        // With no clean cut on an empty sheet, the items starting within the room stay here whole
        // and the rest moves on by the room's height.
        if (cut <= 0 && !sheetHasBands_)
            cut = room; // one item taller than a sheet: nothing else for it
        if (cut <= tolerance && !sheetHasBands_)
            break; // a frame leaving no room for bands

        QList<Item> here;
        QList<Item> later;
        for (Item& item : rest) {
            // A cut of 0 on a sheet that already has bands sends every item on, so this sheet
            // keeps what it had and the loop tries again on a fresh sheet.
            if (cut > 0 && item.rect.top() < cut - tolerance) {
                here << item;
            } else {
                // Items that move on are shifted up by the cut, so their tops are relative to the
                // next piece's top.
                item.rect.translate(0, -cut);
                later << item;
            }
        }
        place(here, cut);
        startSheet();
        rest = later;
        restHeight -= cut;
    }
    // The last piece fits below the cursor; it is placed and marks the sheet as holding a band.
    place(rest, restHeight);
    sheetHasBands_ = true;
}

RuledText ruledText(const QString& text, const TextStyle& style, const QPointF& topLeft,
                    qreal width, qreal gap, const QString& name) {
    const QStringList lines = wrappedLines(text, style, width);
    // Every line gets the height of one line of text, measured on "X", whatever its own
    // characters.
    const qreal lineHeight = textHeight(QStringLiteral("X"), style, width);
    const qreal pitch = lineHeight + gap;
    RuledText ruled;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const qreal top = topLeft.y() + pitch * qreal(line);
        // The rule sits halfway through the gap under its line. Example: a 4 mm line with a 2 mm
        // gap gives a pitch of 6, lines at 0, 6 and 12 below topLeft and rules at 5, 11 and 17.
        const qreal ruleY = top + lineHeight + gap / 2;
        ruled.items << BandItem{textItem({topLeft.x(), top, width, lineHeight}, lines[line], style,
                                         name)}
                    << BandItem{ruleItem({topLeft.x(), ruleY}, {topLeft.x() + width, ruleY}, 0.15)};
    }
    // Three such lines make 18 mm, the last gap included; an empty text wraps to no lines, so its
    // height is 0.
    ruled.height = pitch * qreal(lines.size());
    return ruled;
}

} // namespace kiv::report
