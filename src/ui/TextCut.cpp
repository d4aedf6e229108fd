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

} // namespace kiv
