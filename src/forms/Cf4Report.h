#pragma once

#include "forms/report/Document.h"

#include <QString>

namespace kiv {

class Tdm_1;

enum class Cf4Layout { Normal, LongDiagnosis }; // pages 1+2, or pages 3+4

// Scans of the official front page named in config.txt; empty = draw the vector form.
struct Cf4Background {
    QString frontPage;
    QString frontPageLong;
};

// Lays out the CF4 from the data module's datasets, read by field name: brw_HCI (report dataset
// db_HCI), brw_Patient (db_Patient), tb_OpenAdmission (db_IPD), tb_RFA (db_RFA), qry_RFA (db_RFA1),
// tb_DocOrders (db_DocOrder and db_DocOrderCont), tb_Meds (db_Drugs). Throws ReportError when a
// dataset lacks a field the form prints.
report::Document cf4Report(const Tdm_1& dm, Cf4Layout layout, const Cf4Background& background = {});

} // namespace kiv
