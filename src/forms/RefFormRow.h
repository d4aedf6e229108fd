#pragma once

#include <QStringList>

namespace kiv {

class Dataset;
class MemTable;

// The referral form's print row tb_refForm: every value of the form as
// printed text, dates "mm/dd/yyyy", times "hh:nn AM/PM", null as empty, and
// the admission's diagnoses with their ICD codes, one entry a line.
namespace refFormRow {

// Every field of the print row, all text.
QStringList fields();

// Empties `print` and fills its one row from the current row of `form`
// (qry_refForm, as the page holds it) and the rows of `diagnoses`
// (qry_icdrecord) in the list's order. DIAGNOSIS and ICD10CODE hold a line
// break, a blank and the entry for each entry, so both begin with a line
// break.
void fill(const Dataset& form, const Dataset& diagnoses, MemTable& print);

} // namespace refFormRow

} // namespace kiv
