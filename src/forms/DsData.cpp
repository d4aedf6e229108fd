/*
 * Binds each discharge-summary dataset name to its data-module source, so a printed field such as
 * db_Patient.LASTNAME reads from that query or table.
 */
#include "forms/DsData.h"

#include "data/DataModule.h"

namespace kiv {

DsData::DsData(const Tdm_1& dm)
    : db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    , db_Patient(QStringLiteral("db_Patient"), *dm.brw_Patient)
    ,
    // The open admission, never the list's current row.
    db_IPD(QStringLiteral("db_IPD"), *dm.tb_OpenAdmission)
    , db_HospRec(QStringLiteral("db_HospRec"), *dm.qry_HospRec)
    , db_DS(QStringLiteral("db_DS"), *dm.qry_DisSum)
    , ds_Room(QStringLiteral("ds_Room"), *dm.qry_RoomRec)
    , db_RFA1(QStringLiteral("db_RFA1"), *dm.qry_RFA) {}

} // namespace kiv
