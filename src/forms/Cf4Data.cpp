#include "forms/Cf4Data.h"

#include "data/DataModule.h"
#include "forms/report/ReportError.h"

namespace kiv {

Cf4Data::Cf4Data(const Tdm_1& dm)
    : db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    , db_Patient(QStringLiteral("db_Patient"), *dm.brw_Patient)
    ,
    // The editor's own copy of the open admission, not the list's current
    // row, which the user may have moved since.
    db_IPD(QStringLiteral("db_IPD"), *dm.tb_OpenAdmission)
    , db_RFA(QStringLiteral("db_RFA"), *dm.tb_RFA)
    , db_RFA1(QStringLiteral("db_RFA1"), *dm.qry_RFA)
    , db_DocOrder(QStringLiteral("db_DocOrder"), *dm.tb_DocOrders)
    , db_DocOrderCont(QStringLiteral("db_DocOrderCont"), *dm.tb_DocOrders)
    , db_Drugs(QStringLiteral("db_Drugs"), *dm.tb_Meds) {}

const report::ReportDataset& Cf4Data::byName(const QString& name) const {
    for (const report::ReportDataset* dataset : {&db_HCI, &db_Patient, &db_IPD, &db_RFA, &db_RFA1,
                                                 &db_DocOrder, &db_DocOrderCont, &db_Drugs})
        if (dataset->name() == name)
            return *dataset;
    throw ReportError(QStringLiteral("The CF4 has no dataset %1.").arg(name));
}

} // namespace kiv
