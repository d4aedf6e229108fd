#pragma once

#include "forms/Cf4Report.h"
#include "forms/report/Document.h"

namespace kiv {

struct Cf4Data;

// Page 2 (page 4 for the long layout) and the sheets its bands run over
// onto: the rest of the examination, the course in the ward, the drugs, the
// outcome and the certification.
QList<report::Sheet> cf4Continuation(const Cf4Data& data, Cf4Layout layout);

} // namespace kiv
