#pragma once

#include <QList>
#include <QString>

class QIODevice;

namespace kiv {

class Cf4Case;
struct Cf4Header;

// A character XML cannot carry (a control character, U+FFFE, U+FFFF, half of
// a surrogate pair), left out of an attribute's value.
struct Cf4LeftOut {
    QString element;
    QString attribute;
    char16_t character;
};

// Writes one admission's CF4 document (root EPCB) to `device` in UTF-8:
// every section in the order of the document type, every attribute from
// the mapping table, what XML cannot carry left out and, when `leftOut` is
// given, listed there. False when the device refused the bytes.
bool writeCf4(QIODevice& device, const Cf4Case& c, const Cf4Header& header,
              QList<Cf4LeftOut>* leftOut = nullptr);

// What the CF4 document of `c` leaves out, in document order.
QList<Cf4LeftOut> cf4LeftOut(const Cf4Case& c);

} // namespace kiv
