/*
 * Builds the hospital's particulars and server clock as five browse queries, each made by the
 * DatasetMaker from a name and its SQL lines, and stores them in the struct's pointers. A
 * filterLine in a list marks where a filter's WHERE clause goes. Until build runs, every pointer
 * is null.
 */
#include "data/HospitalDatasets.h"

#include "data/DatasetMaker.h"
#include "data/Schema.h"

namespace kiv {

using datasets::filterLine;
using datasets::selectAll;

void HospitalDatasets::build(DatasetMaker& make) {
    brw_HCI =
        make.browse(QStringLiteral("brw_HCI"),
                    {QStringLiteral("SELECT NAME AS HOSPITAL, PHICACCREDITATIONNO, NOSTREET, "
                                    "BARANGAY, CITY, PROVINCE, ZIPCODE"),
                     QStringLiteral("FROM SYS_COMPANYLIST"), filterLine, QStringLiteral(";")});
    brw_CompanyInfo =
        make.browse(QStringLiteral("brw_CompanyInfo"),
                    selectAll(QStringLiteral("SYS_COMPANYLIST"), QStringLiteral("ID")));
    brw_syscompanylist = make.browse(QStringLiteral("brw_syscompanylist"),
                                     selectAll(QStringLiteral("SYS_COMPANYLIST")));
    // Both clock queries read CURRENT_TIMESTAMP through SYS_COMPANYLIST, which only supplies the
    // rows, so one timestamp comes back for each row the filter keeps.
    brw_ServerDateTime = make.browse(QStringLiteral("brw_ServerDateTime"),
                                     {QStringLiteral("SELECT CURRENT_TIMESTAMP AS NOW "),
                                      QStringLiteral("from sys_companylist"), filterLine,
                                      QStringLiteral("order by id")});
    brw_ST = make.browse(QStringLiteral("brw_ST"),
                         {QStringLiteral("SELECT CURRENT_TIMESTAMP AS NOW"),
                          QStringLiteral("FROM SYS_COMPANYLIST"), filterLine, QStringLiteral(";")});

    // Expressions the schema cannot type.
    brw_ServerDateTime->setFieldType(QStringLiteral("NOW"), schema::Type::DateTime);
    brw_ST->setFieldType(QStringLiteral("NOW"), schema::Type::DateTime);
}

} // namespace kiv
