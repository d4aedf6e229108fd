/*
 * Builds the CF4's print data: three in-memory print tables with fixed field lists, and eight
 * named report datasets. Five datasets read tables of the data module and three read those print
 * tables, with db_DocOrder and db_DocOrderCont both reading tb_DocOrders. byName() finds a dataset
 * by the name given to it here.
 */
#include "forms/Cf4Data.h"

#include "data/DataModule.h"
#include "forms/Cf4Preparation.h"
#include "forms/report/ReportError.h"

namespace kiv {

// The print tables are declared before the datasets, so they are constructed first and db_RFA,
// db_DocOrder, db_DocOrderCont and db_Drugs bind to finished tables; reordering those members in
// the header would break this.
Cf4Data::Cf4Data(const Tdm_1& dm)
    : tb_RFA(QStringLiteral("tb_RFA"), Cf4Preparation::printRowFields())
    , tb_DocOrders(QStringLiteral("tb_DocOrders"),
                   {QStringLiteral("DESCRIPTION"), QStringLiteral("DATETIME")})
    , tb_Meds(QStringLiteral("tb_Meds"), {QStringLiteral("TOTAL"), QStringLiteral("GENERIC"),
                                          QStringLiteral("MEDICINE"), QStringLiteral("COST")})
    , db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    , db_Patient(QStringLiteral("db_Patient"), *dm.brw_Patient)
    ,
    // The editor's own copy of the open admission, not the list's current
    // row, which the user may have moved since.
    db_IPD(QStringLiteral("db_IPD"), *dm.tb_OpenAdmission)
    , db_RFA(QStringLiteral("db_RFA"), tb_RFA)
    , db_RFA1(QStringLiteral("db_RFA1"), *dm.qry_RFA)
    , db_DocOrder(QStringLiteral("db_DocOrder"), tb_DocOrders)
    , db_DocOrderCont(QStringLiteral("db_DocOrderCont"), tb_DocOrders)
    , db_Drugs(QStringLiteral("db_Drugs"), tb_Meds) {}

// A linear search over the eight datasets; the first name match wins, and an unknown name throws
// ReportError.
const report::ReportDataset& Cf4Data::byName(const QString& name) const {
    for (const report::ReportDataset* dataset : {&db_HCI, &db_Patient, &db_IPD, &db_RFA, &db_RFA1,
                                                 &db_DocOrder, &db_DocOrderCont, &db_Drugs})
        if (dataset->name() == name)
            return *dataset;
    throw ReportError(QStringLiteral("The CF4 has no dataset %1.").arg(name));
}

} // namespace kiv
