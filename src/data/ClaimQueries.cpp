/*
 * Builds the read-only statements that the eClaims export and the readiness check run over a whole
 * scope, one Query each, and opens them together. open points every query at the database,
 * rebuilds the summaries statement to match whether KIV_CF4VITALS exists, and reopens each query
 * with its scope filter. The items query only gets the database there, so open must come before
 * itemDescriptions, which reopens that query for each slice of IDs.
 */
#include "data/ClaimQueries.h"

#include "data/Cf4Vitals.h"
#include "data/ClaimFilters.h"
#include "data/Filters.h"

namespace kiv {

namespace {

std::unique_ptr<Query> query(const char* name, QStringList lines) {
    return std::make_unique<Query>(QString::fromLatin1(name), lines);
}

// The sales or returns of medicines, summed per admission and item. Without
// the item's description: carried through the grouping of every sale line it
// was a third of the statement's time, and only the items sold need it.
QStringList pharmacyLines(bool returns) {
    // Sales and returns share one statement and differ only in the header and detail tables; in
    // every line %1 is the header and %2 the detail.
    const QString header =
        returns ? QStringLiteral("HIS_SALESRETURN") : QStringLiteral("HIS_SALES");
    const QString detail =
        returns ? QStringLiteral("HIS_SALESRETURNDETAIL") : QStringLiteral("HIS_SALESDETAIL");
    QStringList lines = {
        QStringLiteral("SELECT %1.REFID, INV_DESCRIPTION.ID AS INVID, SUM(%2.QTY) AS QTY")
            .arg(header, detail),
        QStringLiteral("FROM %2 INNER JOIN %1 ON %1.ID = %2.HEADERID").arg(header, detail),
        QStringLiteral("INNER JOIN INV_INVENTORY ON INV_INVENTORY.ID = %1.ITEMINVID").arg(detail),
        QStringLiteral(
            "INNER JOIN INV_DESCRIPTION ON INV_DESCRIPTION.ID = INV_INVENTORY.INVDESCRIPTIONID"),
        QStringLiteral("LEFT JOIN INV_GENERIC ON INV_GENERIC.ID = INV_DESCRIPTION.GENERICID")};
    // Generation takes only sold items with a unit.
    if (!returns)
        lines << QStringLiteral(
            "INNER JOIN INV_ITEMUNIT ON INV_ITEMUNIT.ID = INV_DESCRIPTION.INVUNITID");
    // The empty line is where the filter goes, before GROUP BY, so the scope filters sale lines
    // before they are summed: one REFID with the same item on lines of quantity 2, 1 and 4 gives a
    // single row with QTY 7.
    return lines << QString()
                 << QStringLiteral("GROUP BY %1.REFID, INV_DESCRIPTION.ID").arg(header)
                 // In the grouping's own order, so the groups need no second sort.
                 << QStringLiteral("ORDER BY %1.REFID, INV_DESCRIPTION.ID").arg(header);
}

// Every summary with the height and weight KIV keeps for it. A hospital that
// has not added KIV's own table yet reads them as missing, which the check
// then reports, instead of failing every read.
std::unique_ptr<Query> summaryQuery(bool withVitals) {
    // Both forms give the same columns. With the table, a summary that has no KIV_CF4VITALS row
    // reads a null height and weight through the left join; without the table, every summary does.
    auto summaries = query(
        "brw_ClaimSummaries",
        {withVitals ? QStringLiteral("SELECT CF4.*, V.HEIGHT, V.WEIGHT")
                    : QStringLiteral("SELECT CF4.*, CAST(NULL AS VARCHAR(6)) AS HEIGHT, "
                                     "CAST(NULL AS VARCHAR(6)) AS WEIGHT"),
         withVitals ? QStringLiteral("FROM HIS_PHICCF4 CF4 LEFT JOIN KIV_CF4VITALS V ON V.ID = CF4.ID")
                    : QStringLiteral("FROM HIS_PHICCF4 CF4"),
         QString(), QStringLiteral("ORDER BY CF4.ID")});
    // The cast nulls come from no table column, so HEIGHT and WEIGHT are typed VarChar here by
    // hand.
    if (!withVitals) {
        summaries->setFieldType(QStringLiteral("HEIGHT"), schema::Type::VarChar);
        summaries->setFieldType(QStringLiteral("WEIGHT"), schema::Type::VarChar);
    }
    return summaries;
}

} // namespace

// The summaries query made here assumes KIV_CF4VITALS exists; open replaces it on every call.
ClaimQueries::ClaimQueries()
    : brw_ClaimAdmissions_(query(
          "brw_ClaimAdmissions",
          {QStringLiteral("SELECT D.ID, D.LASTNAME, D.FIRSTNAME, D.MIDDLENAME, D.SUFFIX, "
                          "D.DATETIMEADMITTED, D.DATETIMEDISCHARGED, D.CHIEFCOMPLAINT, D.AGEYY, "
                          "D.DOB, D.SEX, D.BARANGAY, D.CITY, D.PROVINCE, D.ZIPCODE, D.PHICIDNO, "
                          "D.PHICPATIDNO"),
           QStringLiteral("FROM HIS_HOSPITALRECORD D"), QString(),
           QStringLiteral("ORDER BY D.ID")}))
    , brw_ClaimSummaries_(summaryQuery(true))
    , brw_ClaimOrders_(
          query("brw_ClaimOrders",
                {QStringLiteral(
                     "SELECT O.ID, O.HOSPITALRECNO, O.DATEORDERED, O.DOCTORSORDER, O.VALIDATE"),
                 QStringLiteral("FROM HIS_DOCTORSORDER O"), QString(),
                 QStringLiteral("ORDER BY O.HOSPITALRECNO, O.DATEORDERED, O.ID")}))
    , brw_ClaimDrugs_(query(
          "brw_ClaimDrugs",
          {QStringLiteral(
               "SELECT P.ID, P.HOSPID, P.INVID, P.QTY, P.COST, P.DRUGCODE, P.GENERIC, "
               "P.DRUGDESCRIPTION, P.FREQNAME, P.ROUTENAME, P.DATEGENERATED, "
               "M.DRUGCODE AS LIBRARYCODE, M.ISMANUAL, M.GENCODE, M.SALTCODE, M.STRENGTHCODE, "
               "M.FORMCODE, M.UNITCODE, M.PACKAGECODE"),
           QStringLiteral("FROM HIS_PHICDRUGS P"),
           QStringLiteral("LEFT JOIN LIB_MEDICINE M ON M.DRUGCODE = P.DRUGCODE"), QString(),
           QStringLiteral("ORDER BY P.HOSPID, P.ID")}))
    , brw_ClaimSales_(query("brw_ClaimSales", pharmacyLines(false)))
    , brw_ClaimReturns_(query("brw_ClaimReturns", pharmacyLines(true)))
    , brw_ClaimItems_(query("brw_ClaimItems",
                            {QStringLiteral("SELECT I.ID, I.DESCRIPTION"),
                             QStringLiteral("FROM INV_DESCRIPTION I"), QString(),
                             QStringLiteral("ORDER BY I.ID")}))
    , brw_ClaimHci_(query("brw_ClaimHci", {QStringLiteral("SELECT PHICACCREDITATIONNO"),
                                           QStringLiteral("FROM SYS_COMPANYLIST"), QString(),
                                           QStringLiteral("ORDER BY ID")})) {}

ClaimQueries::~ClaimQueries() = default;

void ClaimQueries::open(Database* database, const ClaimScope& scope) {
    // Replacing the query destroys the old one, so a reference taken from summaries() before this
    // open no longer holds. A hospital that adds the table is read with vitals from the next open
    // on.
    brw_ClaimSummaries_ = summaryQuery(Cf4Vitals::tableExists(*database));
    // The items query is left out because itemDescriptions reopens it with a filter of its own
    // IDs.
    const std::pair<Query*, Filter> reads[] = {
        {brw_ClaimAdmissions_.get(), filters::claimAdmissions(scope)},
        {brw_ClaimSummaries_.get(), filters::claimSummaries(scope)},
        {brw_ClaimOrders_.get(), filters::claimOrders(scope)},
        {brw_ClaimDrugs_.get(), filters::claimDrugs(scope)},
        {brw_ClaimSales_.get(), filters::claimSales(scope)},
        {brw_ClaimReturns_.get(), filters::claimReturns(scope)},
        {brw_ClaimHci_.get(), filters::none()},
    };
    for (const auto& [query, filter] : reads) {
        query->setDatabase(database);
        query->reopen(filter);
    }
    brw_ClaimItems_->setDatabase(database);
}

// Runs one statement per slice of up to 500 IDs and merges the rows into one hash: 1 203 IDs run
// as 500, 500 and 203. An ID with no INV_DESCRIPTION row gets no entry and a repeated ID gets one;
// no IDs runs nothing and returns an empty hash.
QHash<qint64, QString> ClaimQueries::itemDescriptions(const QList<qint64>& items) const {
    QHash<qint64, QString> descriptions;
    // In slices: SQL Server takes at most 2 100 parameters in a statement.
    constexpr qsizetype slice = 500;
    for (qsizetype first = 0; first < items.size(); first += slice) {
        brw_ClaimItems_->reopen(filters::itemsIn(items.mid(first, slice)));
        for (int row = 0; row < brw_ClaimItems_->rowCount(); ++row)
            descriptions.insert(brw_ClaimItems_->value(row, 0).toLongLong(),
                                brw_ClaimItems_->text(row, QStringLiteral("DESCRIPTION")));
    }
    // Closed after the last slice so no item rows are held between calls; the query keeps its
    // database for the next call.
    brw_ClaimItems_->close();
    return descriptions;
}

} // namespace kiv
