#include "data/Filters.h"

#include "data/Dialect.h"

namespace kiv::filters {

Filter none() { return {}; }

Filter byId(qint64 id) { return {QStringLiteral("WHERE ID = ?"), {qlonglong(id)}}; }

Filter admission(AdmissionId id)
{
    return {QStringLiteral("WHERE HOSPITALRECORDID = ?"), {id.bound()}};
}

Filter admissionRow(AdmissionId id) { return byId(id.value()); }

Filter postedSummary(AdmissionId id)
{
    return {QStringLiteral("WHERE HOSPITALRECORDID = ? AND CF4POSTED = 'Y'"), {id.bound()}};
}

Filter notCancelled() { return {QStringLiteral("WHERE CANCELLED = 'N'"), {}}; }

Filter accountsNamed(const Dialect& dialect, const QString& text)
{
    return {QStringLiteral("WHERE NAME LIKE ?") + Dialect::likeEscape() +
                QStringLiteral(" AND CANCELLED = 'N'"),
            {dialect.containsPattern(text)}};
}

Filter account(const QString& loginName, const QString& password)
{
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
    return {QStringLiteral("WHERE HOSPITALRECORDID BETWEEN ? AND ?"), {first.bound(), last.bound()}};
}

Filter heldByOthers(AdmissionId id, qint64 userId)
{
    return {QStringLiteral("WHERE HOSPITALRECORDID = ? AND (RECORDHOLDERID <> ? AND RECORDHOLDERID IS "
                           "NOT NULL) AND (CF4POSTED = 'N' OR CF4POSTED IS NULL)"),
            {id.bound(), qlonglong(userId)}};
}

Filter physicianAccounts() { return {QStringLiteral("WHERE PFID > 0 AND CANCELLED = 'N'"), {}}; }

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

Filter feeRecords(AdmissionId id)
{
    return {QStringLiteral("WHERE HOSPITALRECORDID = ?"), {id.bound()}};
}

Filter namedNotCancelled()
{
    return {QStringLiteral("WHERE CANCELLED = 'N' AND (NAME IS NOT NULL AND  NAME <> '')"), {}};
}

Filter hospitalRecord(AdmissionId id, bool activeOnly)
{
    return {activeOnly ? QStringLiteral("WHERE H.ID = ? AND H.CANCELLED = 'N'")
                       : QStringLiteral("WHERE H.ID = ?"),
            {id.bound()}};
}

Filter companionOf(AdmissionId id) { return {QStringLiteral("WHERE HOSPRECID = ?"), {id.bound()}}; }

} // namespace kiv::filters
