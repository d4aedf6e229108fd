#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

namespace kiv {

struct ObData;

// Lays out the OB history and physical examination on one letter sheet:
// the hospital's form drawn under its letterhead, or its picture when
// `images` names one, with the OB history row over it.
report::Document obReport(const ObData& data, const FormImages& images = {});

} // namespace kiv
