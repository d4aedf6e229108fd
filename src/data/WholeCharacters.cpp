/*
 * Cuts UTF-16 text at a width in units or at a count of characters without ever separating a
 * surrogate pair, which is found as a high surrogate followed by a low one.
 */
#include "data/WholeCharacters.h"

namespace kiv::text {

namespace {

bool pairAt(QStringView text, qsizetype at) {
    return at + 1 < text.size() && text.at(at).isHighSurrogate() &&
           text.at(at + 1).isLowSurrogate();
}

} // namespace

qsizetype wholeCut(QStringView text, qsizetype units) {
    if (units <= 0)
        return 0;
    if (units >= text.size())
        return text.size();
    // For "a" followed by one emoji (three units), a cut at 2 would fall inside the pair that
    // starts at unit 1, so 1 is returned.
    return pairAt(text, units - 1) ? units - 1 : units;
}

QString leftWhole(const QString& text, qsizetype units) {
    return text.left(wholeCut(text, units));
}

QString firstCharacters(const QString& text, qsizetype count) {
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken)
        end += pairAt(text, end) ? 2 : 1;
    return text.left(end);
}

} // namespace kiv::text
