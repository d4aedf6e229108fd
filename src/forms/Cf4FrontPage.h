#pragma once

#include "forms/Cf4Report.h"
#include "forms/report/Document.h"

namespace kiv {

struct Cf4Data;

// The paper of every CF4 page, 8.5 × 13 in.
inline constexpr QSizeF cf4Paper{215.9, 330.2};

// The front page (page 1, or page 3 for the long layout): the picture
// `background` under the fields when given, otherwise the form drawn.
report::Sheet cf4FrontPage(const Cf4Data& data, Cf4Layout layout, const QString& background);

} // namespace kiv
