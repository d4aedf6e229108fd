#pragma once

#include "forms/report/Document.h"

#include <QString>

namespace kiv {

struct Cf4Data;

enum class Cf4Layout { Normal, LongDiagnosis }; // pages 1+2, or pages 3+4

// Scans of the official front page named in config.txt; empty = draw the vector form.
struct Cf4Background {
    QString frontPage;
    QString frontPageLong;
};

// Lays out the CF4 from its print data on the pages of `layout`. Throws ReportError when a
// dataset lacks a field the form prints.
report::Document cf4Report(const Cf4Data& data, Cf4Layout layout,
                           const Cf4Background& background = {});

} // namespace kiv
