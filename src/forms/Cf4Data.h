#pragma once

#include "forms/report/ReportDataset.h"

namespace kiv {

class Tdm_1;

// The report datasets the CF4 reads, each over its data-module dataset.
struct Cf4Data {
    explicit Cf4Data(const Tdm_1& dm);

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
