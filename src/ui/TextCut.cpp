/*
 * Finds the span an edit changed, between the longest common prefix and the longest common suffix
 * that do not overlap, and cuts only that span to the room left.
 */
#include "ui/TextCut.h"

#include "data/WholeCharacters.h"

#include <algorithm>

namespace kiv {

QString keepWithin(const QString& before, const QString& after, qsizetype width,
                   qsizetype* cursor) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    // With before "abcd", after "abXYZcd" and width 5, head and tail are 2 each and room is 1. The
    // result keeps one whole character of "XYZ", and the cursor lands after it.
    const qsizetype room = std::max<qsizetype>(0, width - head - tail);
    const QString inserted = text::leftWhole(after.mid(head, after.size() - head - tail), room);
    if (cursor)
        *cursor = head + inserted.size();
    return after.left(head) + inserted + after.right(tail);
}

} // namespace kiv
