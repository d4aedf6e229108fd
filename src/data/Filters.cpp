// The filters of every group, whichever header declares them: one file, so
// that the sales codes the drug record and eClaims both select by are
// written once.
#include "data/Filters.h"

#include "data/AccountFilters.h"
#include "data/ClaimFilters.h"
#include "data/ClaimQueries.h"
#include "data/Dialect.h"
#include "data/HospitalFilters.h"
#include "data/ListFilters.h"
#include "data/Schema.h"
#include "data/SummaryFilters.h"
#include "data/WardFilters.h"

#include <limits>
#include <stdexcept>

namespace kiv::filters {

// No clause and no bound values.
Filter none() { return {}; }

// Bound as qlonglong so the full 64-bit ID reaches the driver.
Filter byId(qint64 id) { return {QStringLiteral("WHERE ID = ?"), {qlonglong(id)}}; }

Filter admission(AdmissionId id)
{
    return {QStringLiteral("WHERE HOSPITALRECORDID = ?"), {id.bound()}};
}

// The admission's own row, matched on its ID rather than on HOSPITALRECORDID.
Filter admissionRow(AdmissionId id) { return byId(id.value()); }

Filter postedSummary(AdmissionId id)
{
    return {QStringLiteral("WHERE HOSPITALRECORDID = ? AND CF4POSTED = 'Y'"), {id.bound()}};
}

Filter hospital() {
    // The row whose ID is 1.
    return byId(1);
}

Filter notCancelled() { return {QStringLiteral("WHERE CANCELLED = 'N'"), {}}; }

Filter accountsNamed(const Dialect& dialect, const QString& text)
{
    // The pattern escapes its wildcards for the ESCAPE clause that follows LIKE ?, so a name
    // search for "50%" matches the percent sign literally.
    return {QStringLiteral("WHERE NAME LIKE ?") + Dialect::likeEscape() +
                QStringLiteral(" AND CANCELLED = 'N'"),
            {dialect.containsPattern(text)}};
}

Filter account(const QString& loginName, const QString& password)
{
    // Matches name and password as bound values, with no CANCELLED test. activeLogin adds that
    // test and qualifies its columns with USERADMIN, for a query that joins that table.
    return {QStringLiteral("where LOGINNAME = ? and LOGINPASSWORD = ?"), {loginName, password}};
}

Filter activeLogin(const QString& loginName, const QString& password)
{
    return {QStringLiteral("where USERADMIN.LOGINNAME = ? and USERADMIN.LOGINPASSWORD = ? "
                           "and USERADMIN.CANCELLED = 'N'"),
            {loginName, password}};
}

Filter summariesBetween(AdmissionId first, AdmissionId last)
{
    // BETWEEN includes both ends.
    return {QStringLiteral("WHERE HOSPITALRECORDID BETWEEN ? AND ?"), {first.bound(), last.bound()}};
}

Filter heldByOthers(AdmissionId id, qint64 userId)
{
    // Drafts held by some other user: a NULL holder is excluded, and a summary is unposted when
    // CF4POSTED is 'N' or NULL.
    return {QStringLiteral("WHERE HOSPITALRECORDID = ? AND (RECORDHOLDERID <> ? AND RECORDHOLDERID IS "
                           "NOT NULL) AND (CF4POSTED = 'N' OR CF4POSTED IS NULL)"),
            {id.bound(), qlonglong(userId)}};
}

Filter physicianAccounts() { return {QStringLiteral("WHERE PFID > 0 AND CANCELLED = 'N'"), {}}; }

// The alias in each clause must be the one the query's own text gives the table.
Filter summariesOf(AdmissionId id) { return {QStringLiteral("WHERE HOSP.ID = ?"), {id.bound()}}; }

Filter patient(AdmissionId id) { return {QStringLiteral("WHERE D.ID = ?"), {id.bound()}}; }

Filter roomRecords(AdmissionId id)
{
    return {QStringLiteral("WHERE HIS_ROOMRECORD.HOSPITALRECORDID = ?"), {id.bound()}};
}

Filter doctorsOrders(AdmissionId id)
{
    return {QStringLiteral("where CANCELLED = 'N' and HOSPITALRECNO = ?"), {id.bound()}};
}

Filter validatedOrders(AdmissionId id) {
    return {QStringLiteral("where CANCELLED = 'N' and HOSPITALRECNO = ? AND VALIDATE = 'Y'"),
            {id.bound()}};
}

Filter listedAdmission(AdmissionId id) {
    return {QStringLiteral("WHERE D.ID = ? AND D.CANCELLED = 'N'"), {id.bound()}};
}

Filter feeRecords(AdmissionId id)
{
    return {QStringLiteral("WHERE HOSPITALRECORDID = ?"), {id.bound()}};
}

// Blank names are excluded whether stored as NULL or as ''.
Filter namedNotCancelled()
{
    return {QStringLiteral("WHERE CANCELLED = 'N' AND (NAME IS NOT NULL AND  NAME <> '')"), {}};
}

Filter hospitalRecord(AdmissionId id, bool activeOnly)
{
    // activeOnly adds the cancellation test; otherwise cancelled records are found too.
    return {activeOnly ? QStringLiteral("WHERE H.ID = ? AND H.CANCELLED = 'N'")
                       : QStringLiteral("WHERE H.ID = ?"),
            {id.bound()}};
}

// Binds the admission ID in the form of the table's HOSPRECID column: linked() for a Float column,
// a plain int for an Int column when it fits, bound() otherwise. ID 42 into an Int column binds
// int 42. A table or column missing from the schema throws logic_error.
QVariant companionLink(AdmissionId id, const QString& table)
{
    const schema::Table* described = schema::findTable(table);
    const schema::Column* link = described ? described->column(QStringLiteral("HOSPRECID")) : nullptr;
    if (!link)
        throw std::logic_error(table.toStdString() + " has no HOSPRECID");
    switch (link->type) {
    case schema::Type::Float:
        return id.linked();
    case schema::Type::Int:
        // An id beyond the column's range stays whole: it finds no row, and
        // the server refuses to store it rather than storing another id.
        if (id.value() <= std::numeric_limits<int>::max())
            return QVariant(int(id.value()));
        return id.bound();
    default:
        return id.bound();
    }
}

Filter companionOf(AdmissionId id, const QString& table)
{
    return {QStringLiteral("WHERE HOSPRECID = ?"), {companionLink(id, table)}};
}

namespace {

// Codes of the hospital system's sales records that select the lines the drug
// record is made of; they are bound as they are.
const int medicineAccount = 4;
const int transactionType1 = 1;
const int transactionType2 = 2;

QString medicineCode(bool coded)
{
    return coded ? QStringLiteral("INV_DESCRIPTION.MEDICINECODE IS NOT NULL")
                 : QStringLiteral("INV_DESCRIPTION.MEDICINECODE IS NULL");
}

} // namespace

Filter liveDrugs(AdmissionId id)
{
    // Treats a NULL CANCELLED as live. generatedDrugs below requires exactly 'N', and allDrugs
    // applies no cancellation test at all.
    return {QStringLiteral("WHERE HOSPID = ? AND (CANCELLED = 'N' OR CANCELLED IS NULL)"), {id.bound()}};
}

Filter allDrugs(AdmissionId id) { return {QStringLiteral("WHERE HOSPID = ?"), {id.bound()}}; }

Filter generatedDrugs(AdmissionId id)
{
    return {QStringLiteral("WHERE HOSPID = ? AND CANCELLED = 'N'"), {id.bound()}};
}

Filter drugGenerators(AdmissionId id)
{
    return {QStringLiteral("WHERE HIS_PHICDRUGS.HOSPID = ? AND USERADMIN.CANCELLED = 'N'"), {id.bound()}};
}

Filter drugSales(AdmissionId id, bool coded)
{
    // The medicine-code clause has no placeholder, so the values follow the marks in order: REFID,
    // SOAID, then the two transaction types. Only lines with a positive quantity count.
    return {QStringLiteral("WHERE ") + medicineCode(coded) +
                QStringLiteral(" AND HIS_SALES.REFID = ? AND HIS_SALES.CANCELLED = 'N' AND "
                               "HIS_SALESDETAIL.SOAID = ? AND HIS_SALESDETAIL.QTY > 0 AND "
                               "HIS_SALES.TRANSTYPEID IN (?, ?)"),
            {id.bound(), medicineAccount, transactionType1, transactionType2}};
}

Filter drugReturns(AdmissionId id, bool coded)
{
    // Bound in placeholder order: REFID first, then SOAID.
    return {QStringLiteral("WHERE HIS_SALESRETURN.REFID = ? AND ") + medicineCode(coded) +
                QStringLiteral(" AND HIS_SALESRETURN.CANCELLED = 'N' AND HIS_SALESRETURNDETAIL.SOAID = ?"),
            {id.bound(), medicineAccount}};
}

Filter activeAccount(qint64 userId)
{
    return {QStringLiteral("WHERE ID = ? AND CANCELLED = 'N'"), {qlonglong(userId)}};
}

Filter itemSales(AdmissionId id, qint64 inventoryDescription)
{
    // One inventory item's sales lines for the admission, whatever their account or type.
    return {QStringLiteral("WHERE HIS_SALES.REFID = ? AND HIS_SALES.CANCELLED = 'N' AND "
                           "INV_DESCRIPTION.ID = ?"),
            {id.bound(), qlonglong(inventoryDescription)}};
}

Filter itemReturns(AdmissionId id, qint64 inventoryDescription)
{
    return {
        QStringLiteral("WHERE HIS_SALESRETURN.REFID = ? AND HIS_SALESRETURN.CANCELLED = 'N' AND "
                       "INV_DESCRIPTION.ID = ?"),
        {id.bound(), qlonglong(inventoryDescription)}};
}

namespace {

Filter icdCodesContaining(const QString& column, const Dialect& dialect, const QString& text)
{
    // Both the column and the text are upper-cased, so the match ignores case in either. The
    // column name is put into the text itself and only comes from the two fixed names below.
    return {QStringLiteral("WHERE UPPER(%1) LIKE ?").arg(column) + Dialect::likeEscape() +
                QStringLiteral(" AND CANCELLED = 'N'"),
            {dialect.containsPattern(text.toUpper())}};
}

} // namespace

Filter icdCodesByCode(const Dialect& dialect, const QString& text)
{
    return icdCodesContaining(QStringLiteral("CODE"), dialect, text);
}

Filter icdCodesByDescription(const Dialect& dialect, const QString& text)
{
    return icdCodesContaining(QStringLiteral("DESCRIPTION"), dialect, text);
}

Filter diagnoses(AdmissionId id)
{
    // NULL in CANCELLED counts as not cancelled.
    return {QStringLiteral("WHERE HOSPITALRECORDID = ? AND (CANCELLED = 'N' OR CANCELLED IS NULL)"),
            {id.bound()}};
}

namespace {

// The scope's admissions, under the alias D.
Filter claimScope(const ClaimScope& scope) {
    // One admission is matched by ID alone, with no cancellation test. The clause carries no
    // WHERE; its callers add it.
    if (scope.isOne())
        return {QStringLiteral("D.ID = ?"), {scope.admission.bound()}};
    // Whole days: from the first day's midnight to the midnight after the last.
    return {QStringLiteral("D.CANCELLED = 'N' AND D.DATETIMEDISCHARGED >= ? AND "
                           "D.DATETIMEDISCHARGED < ?"),
            {scope.from.startOfDay(), scope.to.addDays(1).startOfDay()}};
}

// The rows whose `link` names an admission of the scope. As a subquery, so
// that the server starts from the admissions and their link indexes rather
// than from the whole of a big table such as the sales lines.
Filter linkedTo(const ClaimScope& scope, const char* link, const QString& more,
                const QVariantList& values = {}) {
    const Filter admissions = claimScope(scope);
    // The scope's values come first because its placeholders come before those in `more`.
    return {QStringLiteral("WHERE %1 IN (SELECT D.ID FROM HIS_HOSPITALRECORD D WHERE %2)")
                    .arg(QLatin1String(link), admissions.clause) +
                more,
            admissions.values + values};
}

// Coded items, or uncoded ones with a generic: what drug generation lists.
const QString generatedItem =
    QStringLiteral(" AND (INV_DESCRIPTION.MEDICINECODE IS NOT NULL OR INV_GENERIC.ID IS NOT NULL)");

} // namespace

Filter claimAdmissions(const ClaimScope& scope) {
    const Filter admissions = claimScope(scope);
    // The scope's clause placed directly in WHERE, over the admissions table under alias D.
    return {QStringLiteral("WHERE ") + admissions.clause, admissions.values};
}

Filter claimSummaries(const ClaimScope& scope) {
    return linkedTo(scope, "CF4.HOSPITALRECORDID", {});
}

Filter claimOrders(const ClaimScope& scope) {
    return linkedTo(scope, "O.HOSPITALRECNO", QStringLiteral(" AND O.CANCELLED = 'N'"));
}

Filter claimDrugs(const ClaimScope& scope) {
    // NULL in CANCELLED counts as not cancelled here too.
    return linkedTo(scope, "P.HOSPID",
                    QStringLiteral(" AND (P.CANCELLED = 'N' OR P.CANCELLED IS NULL)"));
}

Filter claimSales(const ClaimScope& scope) {
    return linkedTo(
        scope, "HIS_SALES.REFID",
        QStringLiteral(" AND HIS_SALES.CANCELLED = 'N' AND HIS_SALESDETAIL.SOAID = ? "
                       "AND HIS_SALESDETAIL.QTY > 0 AND HIS_SALES.TRANSTYPEID IN (?, ?)") +
            generatedItem,
        {medicineAccount, transactionType1, transactionType2});
}

Filter claimReturns(const ClaimScope& scope) {
    return linkedTo(scope, "HIS_SALESRETURN.REFID",
                    QStringLiteral(" AND HIS_SALESRETURN.CANCELLED = 'N' AND "
                                   "HIS_SALESRETURNDETAIL.SOAID = ?") +
                        generatedItem,
                    {medicineAccount});
}

Filter itemsIn(const QList<qint64>& items) {
    // An empty list matches no row, since an empty IN () is not valid SQL.
    if (items.isEmpty())
        return {QStringLiteral("WHERE 1 = 0"), {}};
    QStringList marks;
    QVariantList values;
    for (const qint64 item : items) {
        marks << QStringLiteral("?");
        values << item;
    }
    // One placeholder per item: three items give "WHERE I.ID IN (?, ?, ?)".
    return {QStringLiteral("WHERE I.ID IN (%1)").arg(marks.join(QStringLiteral(", "))), values};
}

} // namespace kiv::filters
