#pragma once

#include "data/MemTable.h"
#include "forms/PrintData.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The CF3's print data. Part I: the admission, the hospital's accreditation
// number, the OB history and the discharge summary as they stand. Part II:
// the print row, built afresh, beside the maternity record itself, whose
// texts and visit figures print as they stand.
struct Cf3Data : PrintData {
    explicit Cf3Data(const Tdm_1& dm);

    MemTable tb_CF3;

    report::ReportDataset db_CF31; // the print row
    report::ReportDataset db_CF3;  // qry_CF3
    report::ReportDataset db_HCI;
    report::ReportDataset db_Patient;
    report::ReportDataset db_IPD;
    report::ReportDataset db_HospRec;
    report::ReportDataset db_DS;
    report::ReportDataset ds_OB;
};

} // namespace kiv
