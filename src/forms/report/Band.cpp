#include "forms/report/Band.h"

#include "forms/report/TextMetrics.h"

#include <algorithm>

namespace kiv::report {

namespace {

qreal growthOf(const BandItem& bandItem) {
    if (bandItem.fit != BandItem::Fit::Grow)
        return 0;
    const Item& item = bandItem.item;
    return std::max<qreal>(0, textHeight(item.text, item.style, item.rect.width()) -
                                  item.rect.height());
}

qreal growthOf(const Band& band) {
    qreal growth = 0;
    for (const BandItem& item : band.items)
        growth = std::max(growth, growthOf(item));
    return growth;
}

} // namespace

qreal Band::finalHeight() const {
    return height + growthOf(*this);
}

QList<Item> Band::placedAt(const QPointF& origin) const {
    const qreal growth = growthOf(*this);
    QList<Item> placed;
    placed.reserve(items.size());
    for (const BandItem& bandItem : items) {
        Item item = bandItem.item;
        item.rect.translate(origin);
        switch (bandItem.fit) {
        case BandItem::Fit::Fixed:
            break;
        case BandItem::Fit::Grow:
            item.rect.setHeight(item.rect.height() + growthOf(bandItem));
            break;
        case BandItem::Fit::Stretch:
            item.rect.setHeight(item.rect.height() + growth);
            break;
        case BandItem::Fit::Bottom:
            item.rect.translate(0, growth);
            break;
        }
        placed << item;
    }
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
    const qreal height = band.finalHeight();
    if (sheetHasBands_ && cursor_ + height > page_.printable().bottom() + 1e-6)
        startSheet();
    sheets_.last().items << band.placedAt(QPointF(page_.printable().left(), cursor_));
    cursor_ += height;
    sheetHasBands_ = true;
}

} // namespace kiv::report
