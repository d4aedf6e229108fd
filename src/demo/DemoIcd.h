#pragma once

#include <QString>
#include <vector>

namespace kiv {
class Database;
}

namespace kiv::demo {

struct IcdText {
    QString code;
    QString description;
};

// An ICD-10 list of the full list's size, about 14 000 codes: the real
// chapters' letters and category ranges, codes written A00 and A00.0, the
// demo's own codes with their real descriptions, readable generated
// descriptions for the rest. The same on every machine.
const std::vector<IcdText>& fullIcdList();

// HIS_ICDCODE: the demo's own codes, or the full list.
void writeIcdCodes(Database& db, bool full);

} // namespace kiv::demo
