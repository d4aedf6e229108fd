#include "forms/report/Band.h"

#include "forms/report/TextMetrics.h"

#include <algorithm>
#include <vector>

namespace kiv::report {

namespace {

qreal growthOf(const BandItem& bandItem) {
    if (bandItem.fit != BandItem::Fit::Grow)
        return 0;
    const Item& item = bandItem.item;
    return std::max<qreal>(0, textHeight(item.text, item.style, item.rect.width()) -
                                  item.rect.height());
}

} // namespace

Band::Layout Band::laidOut() const {
    std::vector<qreal> growths;
    growths.reserve(size_t(items.size()));
    qreal growth = 0;
    for (const BandItem& item : items) {
        growths.push_back(growthOf(item));
        growth = std::max(growth, growths.back());
    }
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

BandFlow::BandFlow(const PageSetup& page)
    : page_(page) {
    startSheet();
}

void BandFlow::startSheet() {
    sheets_ << Sheet{page_, {}};
    cursor_ = page_.printable().top();
    sheetHasBands_ = false;
}

void BandFlow::add(const Band& band) {
    Band::Layout layout = band.laidOut();
    if (sheetHasBands_ && cursor_ + layout.height > page_.printable().bottom() + 1e-6)
        startSheet();
    for (Item& item : layout.items)
        item.rect.translate(page_.printable().left(), cursor_);
    sheets_.last().items << layout.items;
    cursor_ += layout.height;
    sheetHasBands_ = true;
}

} // namespace kiv::report
