#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

namespace kiv {

struct MedAbsData;

// Lays out the medical abstract on letter sheets in bands: the letterhead,
// "ORDER OF RECORDING" and the physician's signature footer on every sheet,
// the admission's particulars on the first, then the seven sections of
// tb_MedAbs, each moving whole to a further sheet when it does not fit.
// `images` name the letterhead's picture.
report::Document medAbsReport(const MedAbsData& data, const FormImages& images = {});

} // namespace kiv
