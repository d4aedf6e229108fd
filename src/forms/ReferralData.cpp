/*
 * Builds the referral print data. The form's in-memory table takes its columns from
 * refFormRow::fields(), and the letter's datasets wrap the data module's HCI and letter browses.
 */
#include "forms/ReferralData.h"

#include "data/DataModule.h"
#include "forms/RefFormRow.h"

namespace kiv {

RefFormData::RefFormData()
    : tb_refForm(QStringLiteral("tb_refForm"), refFormRow::fields())
    , db_tb_refForm(QStringLiteral("db_tb_refForm"), tb_refForm) {}

RefLetterData::RefLetterData(const Tdm_1& dm)
    : db_HCI(QStringLiteral("db_HCI"), *dm.brw_HCI)
    , db_refLetter(QStringLiteral("db_refLetter"), *dm.brw_refLetter) {}

} // namespace kiv
