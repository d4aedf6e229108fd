#pragma once

#include "demo/DemoHospital.h"
#include "demo/DemoReference.h"

namespace kiv::demo {

// Writes the options' admissions, spread over the four months before their
// `now`, with what the hospital and the wards record about each: rooms,
// physicians, pharmacy charges and returns, and clinical summaries in every
// state with their doctor's orders and drug records.
void writeAdmissions(Database& db, const Reference& reference, const DemoOptions& options);

} // namespace kiv::demo
