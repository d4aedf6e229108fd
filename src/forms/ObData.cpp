#include "forms/ObData.h"

#include "data/DataModule.h"

namespace kiv {

ObData::ObData(const Tdm_1& dm)
    : db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    ,
    // The open admission, never the list's current row.
    db_IPD(QStringLiteral("db_IPD"), *dm.tb_OpenAdmission)
    , db_Patient(QStringLiteral("db_Patient"), *dm.brw_Patient)
    , db_RFA1(QStringLiteral("db_RFA1"), *dm.qry_RFA)
    , ds_OB(QStringLiteral("ds_OB"), *dm.qry_OB) {}

} // namespace kiv
