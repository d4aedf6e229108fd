#pragma once

#include "data/MemTable.h"
#include "forms/Cf4Report.h"
#include "forms/PrintData.h"
#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The CF4's print data: the report datasets its template reads. The print
// tables are its own, filled by the preparation; the other datasets read the
// rows the open admission has loaded into the data module.
struct Cf4Data : PrintData {
    // The print tables closed, so that they print nothing until prepared.
    explicit Cf4Data(const Tdm_1& dm);

    // One row: "P" for every ticked check item, then the printed free texts.
    MemTable tb_RFA;
    // DATETIME and DESCRIPTION, one row per doctor's order.
    MemTable tb_DocOrders;
    // GENERIC, MEDICINE and TOTAL, one row per drug.
    MemTable tb_Meds;
    // The pages its diagnoses need.
    Cf4Layout layout = Cf4Layout::Normal;

    report::ReportDataset db_HCI;
    report::ReportDataset db_Patient;
    report::ReportDataset db_IPD;
    report::ReportDataset db_RFA;
    report::ReportDataset db_RFA1;
    report::ReportDataset db_DocOrder;
    report::ReportDataset db_DocOrderCont;
    report::ReportDataset db_Drugs;

    // The report dataset called `name` ("db_HCI", ...).
    const report::ReportDataset& byName(const QString& name) const;
};

} // namespace kiv
