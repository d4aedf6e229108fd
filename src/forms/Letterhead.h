#pragma once

#include "forms/report/Document.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

// The hospital's letterhead across `rect`: its picture when the hospital
// names one (centred, its proportions kept), otherwise its name and address
// from `db_HCI` over a rule.
QList<report::Item> letterhead(const report::ReportDataset& db_HCI, const QRectF& rect,
                               const QString& picture);

} // namespace kiv
