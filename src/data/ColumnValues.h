#pragma once

#include "data/Schema.h"

#include <QVariant>

namespace kiv {

// How a value of a column reads, by the column's type and nothing else:
// date-times from the text SQLite keeps them as, times likewise; every other
// value as it is. A value reads the same whether it was fetched or typed.
QVariant readAs(schema::Type type, const QVariant& stored);

// A null that tells the server the column's type.
QVariant typedNull(schema::Type type);

} // namespace kiv
