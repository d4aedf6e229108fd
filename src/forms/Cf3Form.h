#pragma once

#include "forms/Cf3Fields.h"
#include "forms/report/Document.h"

namespace kiv {

// The CF3 (revision of November 2013) drawn as vector art, for printing on
// blank legal paper: headings, item labels, the lines, cells and boxes of
// `fields`, and on page 2 the follow-up grid with its visits "2nd" to
// "12th".
QList<report::Item> cf3PageOneForm(const QList<Cf3Field>& fields);
QList<report::Item> cf3PageTwoForm(const QList<Cf3Field>& fields);

} // namespace kiv
