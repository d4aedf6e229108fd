#pragma once

#include "data/AdmissionId.h"

#include <QByteArray>

namespace kiv {
class Database;
}

namespace kiv::soak {

// What a posting makes final in a clinical summary: every column but the
// stamps, the record-holder mark, the posting columns, the unposting remarks
// and the responsible physician, as stored. Hashed for comparing.
QByteArray contentOf(Database& db, AdmissionId admission);

} // namespace kiv::soak
