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

} // namespace kiv::filters
