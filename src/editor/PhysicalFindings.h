#pragma once

#include <QList>
#include <QString>
#include <utility>
#include <vector>

namespace kiv {

class Dataset;

// The clinical summary's physical-examination check items as phrases, by
// system, for the copies into the medical abstract and the OB history.
namespace physicalFindings {

// A check item of the summary and what a tick on it says; an item without a
// phrase says nothing but its ";".
struct Entry {
    const char* column;
    const char* phrase;
};

struct System {
    // Before the system's first phrase in the medical abstract.
    const char* prefix;
    // The OB history's column for the system.
    const char* obColumn;
    // The summary's free text that ends the OB column; none for NEURO.
    const char* freeText;
    std::vector<Entry> entries;
};

// The eight systems in the order the copies visit them.
const std::vector<System>& systems();

// The medical abstract's "2. PHYSICAL ASSESSMENT": one line per system with
// a tick, the system's prefix before its first phrase.
QString forAbstract(const Dataset& summary);

// The OB history's system columns with their texts: the phrases without
// prefixes or line breaks, then the system's free text.
QList<std::pair<QString, QString>> forObHistory(const Dataset& summary);

} // namespace physicalFindings
} // namespace kiv
