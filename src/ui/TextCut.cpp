#include "ui/TextCut.h"

namespace kiv {

QString cutToWidth(const QString& text, qsizetype width) {
    if (width <= 0)
        return {};
    if (text.size() <= width)
        return text;
    // A pair cut after its first half loses the whole character.
    return text.left(text.at(width - 1).isHighSurrogate() ? width - 1 : width);
}

QString keepWithin(const QString& before, const QString& after, qsizetype width,
                   qsizetype* cursor) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const QString inserted =
        cutToWidth(after.mid(head, after.size() - head - tail), width - head - tail);
    if (cursor)
        *cursor = head + inserted.size();
    return after.left(head) + inserted + after.right(tail);
}

} // namespace kiv
