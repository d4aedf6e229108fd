#pragma once

#include "data/MemTable.h"
#include "forms/PrintData.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The referral form's print data: its one print row, built afresh from the
// form as the page holds it and the admission's diagnoses.
struct RefFormData : PrintData {
    RefFormData();

    MemTable tb_refForm;
    report::ReportDataset db_tb_refForm;
};

// The referral letter's print data: the letter as stored, not as typed on
// its page, and the hospital's particulars for the letterhead.
struct RefLetterData : PrintData {
    explicit RefLetterData(const Tdm_1& dm);

    report::ReportDataset db_HCI;
    report::ReportDataset db_refLetter;
};

} // namespace kiv
