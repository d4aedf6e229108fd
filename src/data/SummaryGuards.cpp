/*
 * Guards a store against changes other workstations made to the same clinical summary. Each
 * require function reads HIS_PHICCF4 through the dialect's locked read inside the caller's
 * transaction. It throws one of the DatabaseError kinds defined here when the stored state differs
 * from what the caller expects. copyStoredPosting aligns the admission row with the deciding
 * summary in one UPDATE, and unpostedGuard wraps requireUnposted as a save step.
 */
#include "data/SummaryGuards.h"

#include "data/ColumnValues.h"
#include "data/DataModule.h"
#include "data/Database.h"
#include "data/FieldRules.h"

namespace kiv {

namespace {

// The summary that decides, as the editor and the list read it.
const QString deciding =
    QStringLiteral("(SELECT MIN(ID) FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ?)");

} // namespace

PostedElsewhere::PostedElsewhere(const QString& postedBy, const QDateTime& postedAt)
    : DatabaseError(QStringLiteral("This clinical summary was posted on another workstation by %1 "
                                   "at %2. Your changes were not stored.")
                        .arg(postedBy, rules::momentText(postedAt))) {}

PostedAgain::PostedAgain(const QString& postedBy, const QDateTime& postedAt)
    : DatabaseError(QStringLiteral("This clinical summary was posted again by %1 at %2 after you "
                                   "chose to unpost it. It was not unposted.")
                        .arg(postedBy, rules::momentText(postedAt))) {}

SummaryStoredElsewhere::SummaryStoredElsewhere()
    : DatabaseError(QStringLiteral("Another workstation stored this clinical summary first.")) {}

void requireNoSummary(Database& db, AdmissionId admission) {
    // lockedRead() is spliced between the table and the rest of the statement, so each dialect's
    // text must be valid at that spot. Any summary of the admission makes this throw, not only the
    // deciding one.
    QSqlQuery stored =
        db.exec(QStringLiteral("SELECT ID FROM HIS_PHICCF4") + db.dialect().lockedRead() +
                    QStringLiteral(" WHERE HOSPITALRECORDID = ?"),
                {admission.bound()});
    if (stored.next())
        throw SummaryStoredElsewhere();
}

void requireUnposted(Database& db, AdmissionId admission) {
    // The LEFT JOIN keeps a posted row whose poster is missing from USERADMIN. The name then reads
    // empty, and PostedElsewhere is still thrown.
    QSqlQuery posted =
        db.exec(QStringLiteral("SELECT S.CF4POSTEDDATETIME, U.NAME FROM HIS_PHICCF4 S") +
                    db.dialect().lockedRead() +
                    QStringLiteral(" LEFT JOIN USERADMIN U ON U.ID = S.CF4POSTEDBY "
                                   "WHERE S.HOSPITALRECORDID = ? AND S.CF4POSTED = 'Y'"),
                {admission.bound()});
    if (!posted.next())
        return;
    const QDateTime at = readAs(schema::Type::DateTime, posted.value(0)).toDateTime();
    throw PostedElsewhere(posted.value(1).toString().trimmed(), at);
}

void requireSamePosting(Database& db, qint64 summaryId, const QDateTime& postedAt) {
    QSqlQuery posted =
        db.exec(QStringLiteral("SELECT S.CF4POSTEDDATETIME, U.NAME FROM HIS_PHICCF4 S") +
                    db.dialect().lockedRead() +
                    QStringLiteral(" LEFT JOIN USERADMIN U ON U.ID = S.CF4POSTEDBY "
                                   "WHERE S.ID = ? AND S.CF4POSTED = 'Y'"),
                {summaryId});
    if (!posted.next())
        return;
    const QDateTime at = readAs(schema::Type::DateTime, posted.value(0)).toDateTime();
    // Suppose the unposting read a posting at time T1. If the row now shows T2, it was unposted
    // and posted again, so the remarks describe a different posting.
    if (at != postedAt)
        throw PostedAgain(posted.value(1).toString().trimmed(), at);
}

void copyStoredPosting(Database& db, AdmissionId admission) {
    // Each copy of deciding carries one placeholder, so the statement has five: three in the SET
    // subqueries, one for ID and one for EXISTS, all bound to the admission. EXISTS leaves the
    // admission row untouched when it has no summary, rather than setting its flag to NULL.
    const QString column =
        QStringLiteral("(SELECT %1 FROM HIS_PHICCF4 WHERE ID = ") + deciding + QLatin1Char(')');
    // An empty posting time keeps the admission row's, an empty poster reads 0.
    db.exec(QStringLiteral("UPDATE HIS_HOSPITALRECORD SET CF4POSTED = %1, "
                           "CF4POSTEDBY = COALESCE(%2, 0), "
                           "CF4POSTEDDATETIME = COALESCE(%3, CF4POSTEDDATETIME) "
                           "WHERE ID = ? AND EXISTS (SELECT ID FROM HIS_PHICCF4 "
                           "WHERE HOSPITALRECORDID = ?)")
                .arg(column.arg(QStringLiteral("CF4POSTED")),
                     column.arg(QStringLiteral("CF4POSTEDBY")),
                     column.arg(QStringLiteral("CF4POSTEDDATETIME"))),
            {admission.bound(), admission.bound(), admission.bound(), admission.bound(),
             admission.bound()});
}

// Requires an open dataset with a current row. The flag text is compared to "Y" as read, without
// trimming.
bool isPosted(const Dataset& summary) {
    return summary.isOpen() && summary.currentRow() >= 0 &&
           summary.text(QStringLiteral("CF4POSTED")) == QLatin1String("Y");
}

SaveSteps unpostedGuard(Tdm_1& dm, AdmissionId admission) {
    // Returns no steps when the dataset is closed, has no current row, holds a row that is
    // inserted but not stored, or already shows a posting. Only a stored draft gets the check. The
    // lambda copies the database pointer and the admission, so the database must outlive the
    // returned steps.
    const EditableQuery& summary = *dm.qry_RFA;
    if (!summary.isOpen() || summary.currentRow() < 0 ||
        summary.rowStatus(summary.currentRow()) == Dataset::RowStatus::Inserted ||
        isPosted(summary))
        return {};
    Database* db = dm.database();
    return {[db, admission] { requireUnposted(*db, admission); }};
}

} // namespace kiv
