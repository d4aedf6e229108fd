#pragma once

#include "forms/PrintData.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The OB history and physical examination's print data: the OB history row
// as it stands (unsaved edits included), the admission's name, age,
// admission time and physicians, and the hospital's particulars for the
// letterhead.
struct ObData : PrintData {
    explicit ObData(const Tdm_1& dm);

    report::ReportDataset db_HCI;
    report::ReportDataset db_IPD;
    report::ReportDataset db_Patient;
    report::ReportDataset db_RFA1;
    report::ReportDataset ds_OB;
};

} // namespace kiv
