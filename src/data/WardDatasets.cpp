/*
 * Creates datasets over doctors' orders, drugs, sales and returns, the medicine catalogue and ICD
 * codes through a DatasetMaker, and stores each pointer in its WardDatasets member. build runs one
 * function per group, and the groups assign disjoint members. Editable datasets name a table as
 * their last argument. Browse datasets get SQL, either from selectAll or as lines with filterLine
 * placed after the joins and before any GROUP BY, ORDER BY or ";".
 */
#include "data/WardDatasets.h"

#include "data/DatasetMaker.h"
#include "data/Schema.h"

namespace kiv {

using datasets::filterLine;
using datasets::selectAll;

// Each group assigns only its own members. The one call made on an already created dataset
// (setFieldType) stays inside buildDrugs.
void WardDatasets::build(DatasetMaker& make) {
    buildOrders(make);
    buildDrugs(make);
    buildCatalogue(make);
    buildCharges(make);
    buildDiagnoses(make);
}

// Three datasets over HIS_DOCTORSORDER: one editable and two read-only. The read-only ones differ
// only in the column passed to selectAll (DATEORDERED or ID).
void WardDatasets::buildOrders(DatasetMaker& make) {
    qry_DocOrder = make.edited(QStringLiteral("qry_DocOrder"),
                               selectAll(QStringLiteral("HIS_DOCTORSORDER"), QStringLiteral("ID")),
                               QStringLiteral("HIS_DOCTORSORDER"));
    brw_DocOrder =
        make.browse(QStringLiteral("brw_DocOrder"),
                    selectAll(QStringLiteral("HIS_DOCTORSORDER"), QStringLiteral("DATEORDERED")));
    brw_docorders =
        make.browse(QStringLiteral("brw_docorders"),
                    selectAll(QStringLiteral("HIS_DOCTORSORDER"), QStringLiteral("ID")));
    // DISTINCT covers both columns, so a physician ID stored with two different DRNAME values
    // yields two rows.
    brw_PFList = make.browse(QStringLiteral("brw_PFList"),
                             {QStringLiteral("SELECT DISTINCT(PHYSICIANSLISTID), DRNAME"),
                              QStringLiteral("FROM HIS_PFRECORD"), filterLine,
                              QStringLiteral("ORDER BY PHYSICIANSLISTID")});
}

// brw_drugs_datelastgenerated must be created before the field type at the end of this function is
// set on it.
void WardDatasets::buildDrugs(DatasetMaker& make) {
    qry_Drugs = make.edited(QStringLiteral("qry_Drugs"),
                            selectAll(QStringLiteral("HIS_PHICDRUGS"), QStringLiteral("ID")),
                            QStringLiteral("HIS_PHICDRUGS"));
    brw_Drugs = make.browse(QStringLiteral("brw_Drugs"),
                            selectAll(QStringLiteral("HIS_PHICDRUGS"), QStringLiteral("ID")));
    brw_phicdrugs =
        make.browse(QStringLiteral("brw_phicdrugs"), selectAll(QStringLiteral("HIS_PHICDRUGS")));
    // SELECT * returns the columns of both joined tables. The INNER JOIN drops drug rows whose
    // GENERATEDBY matches no USERADMIN row.
    brw_userdrugs = make.browse(
        QStringLiteral("brw_userdrugs"),
        {QStringLiteral("SELECT *"), QStringLiteral("FROM HIS_PHICDRUGS"),
         QStringLiteral("INNER JOIN USERADMIN ON USERADMIN.ID = HIS_PHICDRUGS.GENERATEDBY"),
         filterLine, QStringLiteral(";")});
    // An aggregate without GROUP BY always returns exactly one row. When no drugs match,
    // LASTGENERATED is NULL rather than the result being empty.
    brw_drugs_datelastgenerated =
        make.browse(QStringLiteral("brw_drugs_datelastgenerated"),
                    {QStringLiteral("select max(DATEGENERATED) as lastgenerated"),
                     QStringLiteral("from HIS_PHICDRUGS"), filterLine, QStringLiteral(";")});
    // Sums quantity and amount over groups of all non-aggregated columns, so one item sold at two
    // prices or two FREQ values yields two rows. Example: two lines of an item at PRICE 10, same
    // FREQ, with QTY 2 and 3 and AMOUNT 20 and 30, become one row with QTY 5 and TOTAL 50. Any
    // column added to SELECT must also be added to GROUP BY. INNER joins drop lines lacking a
    // sale, inventory, description or unit row; LEFT joins keep items without LIB_MEDICINE
    // entries, with NULL descriptions.
    brw_Items = make.browse(
        QStringLiteral("brw_Items"),
        {QStringLiteral(
             "SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESDETAIL.QTY) AS QTY, "
             "SUM(HIS_SALESDETAIL.AMOUNT) AS TOTAL, HIS_SALESDETAIL.PRICE AS COST, "
             "LIB_MEDICINE.DRUGCODE, LIB_MEDICINE.DRUGDESCRIPTION, LIB_GENERIC.GENERICDESCRIPTION, "
             "LIB_STRENGTH.STRENGTHDESCRIPTION, LIB_FORM.FORMDESCRIPTION, "
             "LIB_UNIT.UNITDESCRIPTION, "
             "LIB_PACKAGE.PACKAGEDESCRIPTION, HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME AS ROUTE, "
             "HIS_SALESDETAIL.FREQID, INV_DESCRIPTION.ROUTEID, LIB_MEDICINE.ISMANUAL, "
             "INV_ITEMUNIT.NAME AS ITEMUNIT,HIS_SALES.REFID"),
         QStringLiteral("FROM HIS_SALESDETAIL"),
         QStringLiteral("INNER JOIN HIS_SALES ON (HIS_SALES.ID = HIS_SALESDETAIL.HEADERID)"),
         QStringLiteral(
             "INNER JOIN INV_INVENTORY ON (HIS_SALESDETAIL.ITEMINVID =  INV_INVENTORY.ID)"),
         QStringLiteral(
             "INNER JOIN INV_DESCRIPTION ON (INV_INVENTORY.INVDESCRIPTIONID = INV_DESCRIPTION.ID)"),
         QStringLiteral("INNER JOIN INV_ITEMUNIT ON (INV_DESCRIPTION.INVUNITID = INV_ITEMUNIT.ID)"),
         QStringLiteral("LEFT JOIN INV_ROUTE ON (INV_ROUTE.ID = INV_DESCRIPTION.ROUTEID)"),
         QStringLiteral(
             "LEFT JOIN LIB_MEDICINE ON (LIB_MEDICINE.DRUGCODE = INV_DESCRIPTION.MEDICINECODE)"),
         QStringLiteral(
             "LEFT JOIN LIB_GENERIC ON (LIB_GENERIC.GENERICCODE = LIB_MEDICINE.GENCODE)"),
         QStringLiteral(
             "LEFT JOIN LIB_STRENGTH ON (LIB_STRENGTH.STRENGTHCODE = LIB_MEDICINE.STRENGTHCODE)"),
         QStringLiteral("LEFT JOIN LIB_FORM ON (LIB_FORM.FORMCODE = LIB_MEDICINE.FORMCODE)"),
         QStringLiteral("LEFT JOIN LIB_UNIT ON (LIB_UNIT.UNITCODE = LIB_MEDICINE.UNITCODE)"),
         QStringLiteral(
             "LEFT JOIN LIB_PACKAGE ON (LIB_PACKAGE.PACKAGECODE = LIB_MEDICINE.PACKAGECODE)"),
         filterLine,
         QStringLiteral(
             "GROUP BY INV_DESCRIPTION.ID, HIS_SALESDETAIL.PRICE, LIB_MEDICINE.DRUGCODE, "
             "LIB_MEDICINE.DRUGDESCRIPTION, LIB_GENERIC.GENERICDESCRIPTION, "
             "LIB_STRENGTH.STRENGTHDESCRIPTION, LIB_FORM.FORMDESCRIPTION, "
             "LIB_UNIT.UNITDESCRIPTION, "
             "LIB_PACKAGE.PACKAGEDESCRIPTION, HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME, "
             "HIS_SALESDETAIL.FREQID, INV_DESCRIPTION.ROUTEID, LIB_MEDICINE.ISMANUAL, "
             "INV_ITEMUNIT.NAME,HIS_SALES.REFID"),
         QStringLiteral("ORDER BY LIB_GENERIC.GENERICDESCRIPTION")});
    // Reads the generic name from INV_GENERIC instead of LIB_GENERIC; that INNER join drops items
    // whose GENERICID matches nothing. The item unit's NAME comes out as FORMDESCRIPTION, the
    // column name brw_Items uses for LIB_FORM's description.
    brw_NoGeneric = make.browse(
        QStringLiteral("brw_NoGeneric"),
        {QStringLiteral(
             "SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESDETAIL.QTY) AS QTY, "
             "SUM(HIS_SALESDETAIL.AMOUNT) AS TOTAL, INV_GENERIC.NAME, "
             "HIS_SALESDETAIL.PRICE AS COST, HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME AS ROUTE, "
             "HIS_SALESDETAIL.FREQID, INV_DESCRIPTION.ROUTEID, INV_ITEMUNIT.NAME AS "
             "FORMDESCRIPTION"),
         QStringLiteral("FROM HIS_SALESDETAIL"),
         QStringLiteral("INNER JOIN HIS_SALES ON (HIS_SALES.ID = HIS_SALESDETAIL.HEADERID)"),
         QStringLiteral(
             "INNER JOIN INV_INVENTORY ON (HIS_SALESDETAIL.ITEMINVID =  INV_INVENTORY.ID)"),
         QStringLiteral(
             "INNER JOIN INV_DESCRIPTION ON (INV_INVENTORY.INVDESCRIPTIONID = INV_DESCRIPTION.ID)"),
         QStringLiteral("INNER JOIN INV_GENERIC ON (INV_GENERIC.ID = INV_DESCRIPTION.GENERICID)"),
         QStringLiteral("INNER JOIN INV_ITEMUNIT ON (INV_ITEMUNIT.ID = INV_DESCRIPTION.INVUNITID)"),
         QStringLiteral("LEFT JOIN INV_ROUTE ON (INV_ROUTE.ID = INV_DESCRIPTION.ROUTEID)"),
         filterLine,
         QStringLiteral("GROUP BY INV_DESCRIPTION.ID, INV_GENERIC.NAME, HIS_SALESDETAIL.PRICE, "
                        "HIS_SALESDETAIL.FREQ, INV_ROUTE.NAME, HIS_SALESDETAIL.FREQID, "
                        "INV_DESCRIPTION.ROUTEID, INV_ITEMUNIT.NAME"),
         QStringLiteral("ORDER BY INV_GENERIC.NAME")});
    // Price is not grouped here, so returns of one item at different prices add into a single QTY.
    // The FROM clause sits at the end of the first line.
    brw_ReturnItems = make.browse(
        QStringLiteral("brw_ReturnItems"),
        {QStringLiteral(
             "SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESRETURNDETAIL.QTY) AS QTY, "
             "LIB_GENERIC.GENERICDESCRIPTION  FROM HIS_SALESRETURNDETAIL"),
         QStringLiteral(
             "INNER JOIN HIS_SALESRETURN ON HIS_SALESRETURN.ID = HIS_SALESRETURNDETAIL.HEADERID"),
         QStringLiteral(
             "INNER JOIN INV_INVENTORY ON HIS_SALESRETURNDETAIL.ITEMINVID = INV_INVENTORY.ID"),
         QStringLiteral(
             "INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral(
             "LEFT JOIN LIB_MEDICINE ON (LIB_MEDICINE.DRUGCODE = INV_DESCRIPTION.MEDICINECODE)"),
         QStringLiteral(
             "LEFT JOIN LIB_GENERIC ON (LIB_GENERIC.GENERICCODE = LIB_MEDICINE.GENCODE)"),
         filterLine,
         QStringLiteral("GROUP BY INV_DESCRIPTION.ID, LIB_GENERIC.GENERICDESCRIPTION")});
    // INV_GENERIC.NAME is aliased GENERICDESCRIPTION, the same column name brw_ReturnItems gives
    // LIB_GENERIC's description.
    brw_RetNoGeneric = make.browse(
        QStringLiteral("brw_RetNoGeneric"),
        {QStringLiteral(
             "SELECT INV_DESCRIPTION.ID AS INVID, SUM(HIS_SALESRETURNDETAIL.QTY) AS QTY, "
             "INV_GENERIC.NAME AS GENERICDESCRIPTION  FROM HIS_SALESRETURNDETAIL"),
         QStringLiteral(
             "INNER JOIN HIS_SALESRETURN ON HIS_SALESRETURN.ID = HIS_SALESRETURNDETAIL.HEADERID"),
         QStringLiteral(
             "INNER JOIN INV_INVENTORY ON HIS_SALESRETURNDETAIL.ITEMINVID = INV_INVENTORY.ID"),
         QStringLiteral(
             "INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral("INNER JOIN INV_GENERIC ON INV_GENERIC.ID = INV_DESCRIPTION.GENERICID"),
         filterLine, QStringLiteral("GROUP BY INV_DESCRIPTION.ID, INV_GENERIC.NAME")});
    // An expression the schema cannot type.
    brw_drugs_datelastgenerated->setFieldType(QStringLiteral("LASTGENERATED"),
                                              schema::Type::DateTime);
}

void WardDatasets::buildCatalogue(DatasetMaker& make) {
    using Key = EditableQuery::KeyMode;
    qry_Medicine =
        make.edited(QStringLiteral("qry_Medicine"), selectAll(QStringLiteral("LIB_MEDICINE")),
                    QStringLiteral("LIB_MEDICINE"));
    qry_Freq = make.edited(QStringLiteral("qry_Freq"), selectAll(QStringLiteral("INV_FREQUENCY")),
                           QStringLiteral("INV_FREQUENCY"));
    // The only dataset in this file built with an explicit key mode; the other edited datasets use
    // whatever make.edited applies when none is given.
    qry_Route = make.edited(QStringLiteral("qry_Route"), selectAll(QStringLiteral("INV_ROUTE")),
                            QStringLiteral("INV_ROUTE"), Key::IdAndChangedColumns);
    // INV_FREQUENCY and INV_ROUTE each have an editable dataset above and a read-only one here,
    // which passes NAME to selectAll.
    brw_Frequency = make.browse(QStringLiteral("brw_Frequency"),
                                selectAll(QStringLiteral("INV_FREQUENCY"), QStringLiteral("NAME")));
    brw_Route = make.browse(QStringLiteral("brw_Route"),
                            selectAll(QStringLiteral("INV_ROUTE"), QStringLiteral("NAME")));
    brw_Generic =
        make.browse(QStringLiteral("brw_Generic"), selectAll(QStringLiteral("LIB_GENERIC")));
    brw_Unit = make.browse(QStringLiteral("brw_Unit"), selectAll(QStringLiteral("LIB_UNIT")));
    brw_Form = make.browse(QStringLiteral("brw_Form"), selectAll(QStringLiteral("LIB_FORM")));
    brw_Strength =
        make.browse(QStringLiteral("brw_Strength"), selectAll(QStringLiteral("LIB_STRENGTH")));
    brw_Package =
        make.browse(QStringLiteral("brw_Package"), selectAll(QStringLiteral("LIB_PACKAGE")));
    brw_Salt = make.browse(QStringLiteral("brw_Salt"), selectAll(QStringLiteral("LIB_SALT")));
    brw_Medicine =
        make.browse(QStringLiteral("brw_Medicine"),
                    selectAll(QStringLiteral("LIB_MEDICINE"), QStringLiteral("DRUGDESCRIPTION")));
    // The one hand-written SQL list in this file without filterLine. Its INNER JOIN drops
    // medicines whose GENCODE matches no LIB_GENERIC row.
    brw_DrugCode = make.browse(
        QStringLiteral("brw_DrugCode"),
        {QStringLiteral("SELECT LIB_MEDICINE.DRUGCODE, LIB_MEDICINE.DRUGDESCRIPTION, "
                        "LIB_GENERIC.GENERICDESCRIPTION"),
         QStringLiteral("FROM LIB_MEDICINE"),
         QStringLiteral(
             "INNER JOIN LIB_GENERIC ON LIB_GENERIC.GENERICCODE = LIB_MEDICINE.GENCODE")});
    // Reads MEDICINECODE and PRICE1 directly from INV_DESCRIPTION, with no join to LIB_MEDICINE.
    brw_Cost =
        make.browse(QStringLiteral("brw_Cost"),
                    {QStringLiteral("SELECT MEDICINECODE, PRICE1"),
                     QStringLiteral("FROM INV_DESCRIPTION"), filterLine, QStringLiteral(";")});
}

void WardDatasets::buildCharges(DatasetMaker& make) {
    // One row per sale detail line, not summed, ordered by sale ID so that a sale's lines come
    // together. The INNER JOIN to INV_GENERIC selects no column, yet it still drops lines whose
    // item has no generic.
    brw_Charges = make.browse(
        QStringLiteral("brw_Charges"),
        {QStringLiteral("SELECT INV_DESCRIPTION.ID AS ITEMID, HIS_SALES.ID, HIS_SALES.SALESDATE, "
                        "HIS_SALESDETAIL.DESCRIPTION, HIS_SALESDETAIL.QTY, HIS_SALESDETAIL.PRICE, "
                        "HIS_SALESDETAIL.AMOUNT FROM HIS_SALES"),
         QStringLiteral("INNER JOIN HIS_SALESDETAIL ON HIS_SALESDETAIL.HEADERID = HIS_SALES.ID"),
         QStringLiteral("INNER JOIN INV_INVENTORY ON INV_INVENTORY.ID = HIS_SALESDETAIL.ITEMINVID"),
         QStringLiteral(
             "INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral("INNER JOIN INV_GENERIC ON INV_GENERIC.ID = INV_DESCRIPTION.GENERICID"),
         filterLine, QStringLiteral("ORDER BY HIS_SALES.ID")});
    // Mirrors brw_Charges for returns, except that the description comes from INV_DESCRIPTION
    // rather than from the detail line.
    brw_Return = make.browse(
        QStringLiteral("brw_Return"),
        {QStringLiteral("SELECT INV_DESCRIPTION.ID AS ITEMID, HIS_SALESRETURN.ID, "
                        "HIS_SALESRETURN.RETURNDATE, INV_DESCRIPTION.DESCRIPTION, "
                        "HIS_SALESRETURNDETAIL.QTY, HIS_SALESRETURNDETAIL.PRICE, "
                        "HIS_SALESRETURNDETAIL.AMOUNT FROM HIS_SALESRETURN"),
         QStringLiteral("INNER JOIN HIS_SALESRETURNDETAIL ON HIS_SALESRETURNDETAIL.HEADERID = "
                        "HIS_SALESRETURN.ID"),
         QStringLiteral(
             "INNER JOIN INV_INVENTORY ON INV_INVENTORY.ID = HIS_SALESRETURNDETAIL.ITEMINVID"),
         QStringLiteral(
             "INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
         QStringLiteral("INNER JOIN INV_GENERIC ON INV_GENERIC.ID = INV_DESCRIPTION.GENERICID"),
         filterLine, QStringLiteral("ORDER BY HIS_SALESRETURN.ID")});
}

void WardDatasets::buildDiagnoses(DatasetMaker& make) {
    qry_icdrecord =
        make.edited(QStringLiteral("qry_icdrecord"), selectAll(QStringLiteral("HIS_ICDRECORD")),
                    QStringLiteral("HIS_ICDRECORD"));
    // Only ID, CODE and DESCRIPTION of HIS_ICDCODE are read, so a caller needing another column
    // must add it to this SELECT.
    brw_icdcode =
        make.browse(QStringLiteral("brw_icdcode"),
                    {QStringLiteral("SELECT ID,CODE,DESCRIPTION"),
                     QStringLiteral("FROM HIS_ICDCODE"), filterLine, QStringLiteral(";")});
}

} // namespace kiv
