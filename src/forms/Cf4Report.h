#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

#include <QString>

namespace kiv {

struct Cf4Data;

enum class Cf4Layout { Normal, LongDiagnosis }; // pages 1+2, or pages 3+4

// Lays out the CF4 from its print data on the pages of `layout`. Throws ReportError when a
// dataset lacks a field the form prints.
report::Document cf4Report(const Cf4Data& data, Cf4Layout layout,
                           const FormImages& images = {});

} // namespace kiv
