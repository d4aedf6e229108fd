#pragma once

#include "data/MemTable.h"
#include "forms/PrintData.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The patient's clinical record's print data: its own row and the medical
// abstract's as they stand (unsaved edits included), the clinical summary's
// check items through a print row of its own, the admission, the latest room
// and the hospital's particulars for the letterhead.
struct PcrData : PrintData {
    // The print row closed, so that it prints nothing until prepared.
    explicit PcrData(const Tdm_1& dm);

    // One row: "P" for every ticked check item, then the printed free texts.
    MemTable tb_RFA;

    report::ReportDataset db_HCI;
    report::ReportDataset db_Patient;
    report::ReportDataset db_IPD;
    report::ReportDataset db_HospRec;
    report::ReportDataset db_PCR;
    report::ReportDataset db_MedAbs1;
    report::ReportDataset db_RFA;
    report::ReportDataset db_RFA1;
    report::ReportDataset ds_Room; // newest first
};

} // namespace kiv
