/*
 * Builds the datasets for user accounts and physicians through DatasetMaker and keeps them in the
 * struct's pointers. qry_User is the only editable one, saving to USERADMIN; the rest are browse
 * queries. Each query is given as parts, with filterLine placed between the from clause and the
 * ordering.
 */
#include "data/AccountDatasets.h"

#include "data/DatasetMaker.h"

namespace kiv {

using datasets::filterLine;

void AccountDatasets::build(DatasetMaker& make) {
    // Ordered by name, then ID, so accounts with the same name keep a fixed order.
    qry_User = make.edited(
        QStringLiteral("qry_User"),
        {QStringLiteral("select ID, PFID, NAME, PHARMACYACCESS, UNPOSTKIV, UPDATEDBY, "
                        "UPDATEDDATETIME, CREATEDBY, CREATEDDATETIME, CANCELLED, "
                        "LOGINPASSWORD, LOGINNAME"),
         QStringLiteral("from UserAdmin"), filterLine, QStringLiteral("Order By Name, ID")},
        QStringLiteral("USERADMIN"));
    // The left join keeps accounts with no matching physician record; their JOBTITLEID is null.
    brw_User = make.browse(
        QStringLiteral("brw_User"),
        {QStringLiteral("select USERADMIN.*, HIS_PFRECORD.JOBTITLEID"),
         QStringLiteral("from USERADMIN "),
         QStringLiteral(
             "LEFT JOIN HIS_PFRECORD ON (USERADMIN.PFID = HIS_PFRECORD.PHYSICIANSLISTID)"),
         filterLine, QStringLiteral("Order by USERADMIN.NAME, USERADMIN.ID")});
    // No ordering here, unlike brw_KIV, which reads the same columns but ordered by name.
    brw_user1 = make.browse(QStringLiteral("brw_user1"),
                            {QStringLiteral("SELECT ID, PFID, NAME"),
                             QStringLiteral("FROM USERADMIN"), filterLine, QStringLiteral(";")});
    brw_KIV = make.browse(QStringLiteral("brw_KIV"),
                          {QStringLiteral("SELECT ID, NAME"), QStringLiteral("FROM USERADMIN"),
                           filterLine, QStringLiteral("ORDER BY NAME;")});
    brw_DR = make.browse(QStringLiteral("brw_DR"), {QStringLiteral("SELECT ID, NAME"),
                                                    QStringLiteral("FROM HIS_PHYSICIANSLIST"),
                                                    filterLine, QStringLiteral("ORDER BY NAME;")});
    // The same query as brw_DR without the ordering by name.
    brw_Physicians =
        make.browse(QStringLiteral("brw_Physicians"),
                    {QStringLiteral("SELECT ID, NAME"), QStringLiteral("FROM HIS_PHYSICIANSLIST"),
                     filterLine, QStringLiteral(";")});
}

} // namespace kiv
