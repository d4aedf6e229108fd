/*
 * Binds each print dataset of the clinical record to its source in the data module. The exception
 * is db_RFA, which reads the object's own print row, tb_RFA.
 */
#include "forms/PcrData.h"

#include "data/DataModule.h"
#include "forms/Cf4Preparation.h"

namespace kiv {

// tb_RFA is declared before db_RFA, so it is built before db_RFA binds to it; keep that order.
PcrData::PcrData(const Tdm_1& dm)
    : tb_RFA(QStringLiteral("tb_RFA"), Cf4Preparation::printRowFields())
    , db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    , db_Patient(QStringLiteral("db_Patient"), *dm.brw_Patient)
    ,
    // The open admission, never the list's current row.
    db_IPD(QStringLiteral("db_IPD"), *dm.tb_OpenAdmission)
    , db_HospRec(QStringLiteral("db_HospRec"), *dm.qry_HospRec)
    , db_PCR(QStringLiteral("db_PCR"), *dm.qry_PCR)
    , db_MedAbs1(QStringLiteral("db_MedAbs1"), *dm.qry_MedAbs)
    , db_RFA(QStringLiteral("db_RFA"), tb_RFA)
    , db_RFA1(QStringLiteral("db_RFA1"), *dm.qry_RFA)
    , ds_Room(QStringLiteral("ds_Room"), *dm.qry_RoomRec) {}

} // namespace kiv
