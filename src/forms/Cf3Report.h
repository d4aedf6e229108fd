#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

namespace kiv {

struct Cf3Data;

// Lays out the CF3 on two legal sheets without margins: Part I, the
// patient's clinical record, and Part II, the maternity care package. Each
// page is drawn, or printed over the picture `images` names for it.
report::Document cf3Report(const Cf3Data& data, const FormImages& images = {});

} // namespace kiv
