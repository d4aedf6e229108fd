/*
 * Finds a sheet's items by name; `sheet` must be a valid index into sheets.
 */
#include "forms/report/Document.h"

namespace kiv::report {

QList<Item> Document::itemsNamed(int sheet, const QString& name) const {
    QList<Item> found;
    for (const Item& item : sheets.at(sheet).items)
        if (item.name == name)
            found << item;
    return found;
}

} // namespace kiv::report
