#pragma once

#include "data/Query.h"

namespace kiv {

// The filter of the hospital's particulars. Apart from the group's header, so
// that a new filter rebuilds only the code that filters, not every user of
// the group.
namespace filters {

// The hospital's own particulars: row 1 of SYS_COMPANYLIST.
Filter hospital();

} // namespace filters
} // namespace kiv
