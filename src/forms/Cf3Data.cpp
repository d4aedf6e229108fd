#include "forms/Cf3Data.h"

#include "data/DataModule.h"
#include "forms/Cf3PrintRow.h"

namespace kiv {

Cf3Data::Cf3Data(const Tdm_1& dm)
    : tb_CF3(QStringLiteral("tb_CF3"), cf3PrintRow::fields())
    , db_CF31(QStringLiteral("db_CF31"), tb_CF3)
    , db_CF3(QStringLiteral("db_CF3"), *dm.qry_CF3) {}

} // namespace kiv
