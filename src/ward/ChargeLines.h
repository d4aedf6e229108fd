#pragma once

#include "data/AdmissionId.h"

namespace kiv {

class Tdm_1;

// Fills the charges working table tb_Charges with the admission's live sale
// lines of one inventory description ("A") followed by its return lines
// ("B", quantity negated, price and amount as stored). False, with the
// table empty, when the item has no sale line for the admission: returns
// alone show nothing. Throws DatabaseError.
bool loadChargeLines(Tdm_1& dm, AdmissionId admission, qint64 inventoryDescription);

} // namespace kiv
