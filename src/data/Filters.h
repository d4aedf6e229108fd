#pragma once

#include "data/Query.h"

namespace kiv {

// The WHERE clauses the program puts into its queries' filter lines, by
// name. Callers pass typed values; every value is bound. These few serve
// every group; each group declares its own beside its datasets, so that a
// new filter rebuilds only that group's users.
namespace filters {

// Every row.
Filter none();
// The row whose ID is `id`.
Filter byId(qint64 id);
// Rows not cancelled.
Filter notCancelled();

} // namespace filters
} // namespace kiv
