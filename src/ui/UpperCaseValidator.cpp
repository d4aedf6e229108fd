/*
 * Capitalises text one code point at a time, keeping any character whose capital would change the
 * length.
 */
#include "ui/UpperCaseValidator.h"

#include "ui/WidthLimit.h"

namespace kiv {

QString UpperCaseValidator::toUpper(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // One code point at a time, surrogate pairs included.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString original = text.mid(i, length);
        const QString upper = original.toUpper();
        // "ß" capitalises to "SS", two units for one, so it stays "ß".
        out += upper.size() == original.size() ? upper : original;
        i += length;
    }
    return out;
}

QValidator::State UpperCaseValidator::validate(QString& input, int& position) const {
    WholeCharactersValidator::keepWhole(input, position);
    input = toUpper(input);
    // Always Acceptable: the input is repaired rather than refused, and position still fits
    // because capitals keep the length.
    return Acceptable;
}

} // namespace kiv
