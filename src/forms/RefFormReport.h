#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

namespace kiv {

struct RefFormData;

// The referral form's paper, width × height in mm.
inline constexpr QSizeF refFormPaper{216.0, 330.0};

// Lays out the referral form on one sheet: the form drawn (the referring
// institution, the patient information and the receiving institution), or
// the picture `images.referralForm` names with its patient-information
// section covered and drawn anew; the print row's values over it.
report::Document refFormReport(const RefFormData& data, const FormImages& images = {});

} // namespace kiv
