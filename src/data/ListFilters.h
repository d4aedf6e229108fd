#pragma once

#include "data/AdmissionId.h"
#include "data/Query.h"

namespace kiv {

// The patient list's filters (brw_IpdList, brw_ListState). Apart from the
// group's header, so that a new filter rebuilds only the code that filters,
// not every user of the group.
namespace filters {

// brw_IpdList: the admission's row as the patient list shows it (cancelled
// admissions are never listed).
Filter listedAdmission(AdmissionId id);
// The summaries of the admissions from `first` to `last`.
Filter summariesBetween(AdmissionId first, AdmissionId last);

} // namespace filters
} // namespace kiv
