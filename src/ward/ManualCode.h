#pragma once

#include <QString>

namespace kiv {

// The code of a medicine made by hand: the first five characters of its
// description as typed (leading blanks included), in capitals, followed by
// the number of manual medicines already in the library, at least five
// digits. Numbering follows the count, not the highest code.
class ManualCode {
public:
    static QString prefix(const QString& description);
    static QString of(const QString& description, qint64 manualCount);
};

} // namespace kiv
