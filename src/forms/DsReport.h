#pragma once

#include "forms/FormImages.h"
#include "forms/report/Document.h"

#include <QDate>

namespace kiv {

struct DsData;

// Whether the course in the ward is too long for its box on page 1 (more
// than four lines as the box breaks it) and so prints on a continuation
// page. A final line break does not count.
bool dsCourseContinues(const QString& course);

// Lays out the discharge summary: page 1 over the hospital's form, and when
// the course in the ward does not fit its box, continuation sheets with the
// whole course on ruled lines. `today` is the date accomplished; `images`
// name the pictures of the hospital's form (page 1) and of its letterhead
// (the continuation sheets).
report::Document dsReport(const DsData& data, const QDate& today, const FormImages& images = {});

} // namespace kiv
