#pragma once

class QIODevice;

namespace kiv {

class Cf4Case;
struct Cf4Header;

// Writes one admission's CF4 document (root EPCB) to `device` in UTF-8:
// every section in the order of the document type, every attribute from
// the mapping table. False when the device refused the bytes.
bool writeCf4(QIODevice& device, const Cf4Case& c, const Cf4Header& header);

} // namespace kiv
