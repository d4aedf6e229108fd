#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

namespace kiv {

struct PcrData;

// Lays out the patient's clinical record: page 1, one sheet whose histories
// grow and push what is below them down, what is pushed past its foot left
// off with a warning naming it; then page 2's physical examination in bands
// over as many sheets as they take. `images` name the letterhead's picture.
report::Document pcrReport(const PcrData& data, const FormImages& images = {});

} // namespace kiv
