#pragma once

#include <QStringList>

namespace kiv {

class Dataset;
class MemTable;

// The maternity record's print row tb_CF3: the digits of its dates, one per
// cell of the form, the delivery time in its AM or PM slot, and "P" for the
// marks. The form's other values print straight from the record.
namespace cf3PrintRow {

// Every field of the print row, all text.
QStringList fields();

// Empties `print` and fills its one row from the current row of `record`
// (qry_CF3). Only a flag holding exactly "Y" marks; a null date leaves its
// cells empty.
void fill(const Dataset& record, MemTable& print);

} // namespace cf3PrintRow

} // namespace kiv
