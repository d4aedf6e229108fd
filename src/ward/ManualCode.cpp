/*
 * Builds a manual medicine's code from its description's first five characters in capitals and the
 * zero-padded count.
 */
#include "ward/ManualCode.h"

#include "data/WholeCharacters.h"

namespace kiv {

QString ManualCode::prefix(const QString& description) {
    return text::firstCharacters(description, 5).toUpper();
}

QString ManualCode::of(const QString& description, qint64 manualCount) {
    // Counts below 1 are numbered 0.
    const qint64 number = manualCount < 1 ? 0 : manualCount;
    return prefix(description) + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

} // namespace kiv
