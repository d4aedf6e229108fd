#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

namespace kiv {

struct RefLetterData;

// The referral letter's paper, width × height in mm.
inline constexpr QSizeF refLetterPaper{216.0, 330.0};

// Lays out the stored referral letter on one sheet under the letterhead:
// each section's text grows and pushes the sections and signatures below
// it down. What is pushed past the sheet's foot does not print and is named
// in the document's warnings.
report::Document refLetterReport(const RefLetterData& data, const FormImages& images = {});

} // namespace kiv
