#pragma once

#include <QString>

namespace kiv {

class EditableQuery;
class Tdm_1;

// Stores a frequency or route name (INV_FREQUENCY, INV_ROUTE through
// `writer`) with the user's and the server's stamps. Neither the name nor
// its repetition is checked: the hospital's lists take what the ward writes.
// Throws DatabaseError; nothing is stored then.
void addCatalogueName(Tdm_1& dm, EditableQuery& writer, const QString& name, qint64 user);

} // namespace kiv
