#pragma once

#include "forms/PrintData.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The discharge summary's print data: the admission, the discharge summary
// as it stands (unsaved edits included), the latest room, the responsible
// physician and the hospital's particulars for the letterhead.
struct DsData : PrintData {
    explicit DsData(const Tdm_1& dm);

    report::ReportDataset db_HCI;
    report::ReportDataset db_Patient;
    report::ReportDataset db_IPD;
    report::ReportDataset db_HospRec;
    report::ReportDataset db_DS;
    report::ReportDataset ds_Room; // newest first
    report::ReportDataset db_RFA1;
};

} // namespace kiv
