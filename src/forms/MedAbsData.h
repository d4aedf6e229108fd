#pragma once

#include "data/MemTable.h"
#include "forms/PrintData.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The medical abstract's print data: its seven numbered sections as rows of
// their own, beside the admission's particulars and the abstract's row as
// they stand (unsaved edits included).
struct MedAbsData : PrintData {
    explicit MedAbsData(const Tdm_1& dm);

    // Empties tb_MedAbs and writes its seven rows, TITLE "1. BRIEF HISTORY"
    // to "7. RECOMMENDATION" and CONTENT the whole section as the abstract
    // holds it; an empty section keeps its row.
    void MedAbs();

    // TITLE and CONTENT, one row per section.
    MemTable tb_MedAbs;

    report::ReportDataset db_HCI;
    report::ReportDataset db_Patient;
    report::ReportDataset db_IPD;
    report::ReportDataset db_HospRec;
    report::ReportDataset db_MedAbs1;     // qry_MedAbs
    report::ReportDataset db_MedAbstract; // tb_MedAbs
};

} // namespace kiv
