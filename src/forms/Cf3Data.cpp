/*
 * Binds each CF3 print dataset by name: the print row to an in-memory table of the print row's
 * fields, the others to the data module's queries and tables.
 */
#include "forms/Cf3Data.h"

#include "data/DataModule.h"
#include "forms/Cf3PrintRow.h"

namespace kiv {

// tb_CF3 is declared before db_CF31, so it is built before db_CF31 binds to it.
Cf3Data::Cf3Data(const Tdm_1& dm)
    : tb_CF3(QStringLiteral("tb_CF3"), cf3PrintRow::fields())
    , db_CF31(QStringLiteral("db_CF31"), tb_CF3)
    , db_CF3(QStringLiteral("db_CF3"), *dm.qry_CF3)
    , db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    , db_Patient(QStringLiteral("db_Patient"), *dm.brw_Patient)
    ,
    // The open admission, never the list's current row.
    db_IPD(QStringLiteral("db_IPD"), *dm.tb_OpenAdmission)
    , db_HospRec(QStringLiteral("db_HospRec"), *dm.qry_HospRec)
    , db_DS(QStringLiteral("db_DS"), *dm.qry_DisSum)
    , ds_OB(QStringLiteral("ds_OB"), *dm.qry_OB) {}

} // namespace kiv
