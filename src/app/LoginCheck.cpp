#include "app/LoginCheck.h"

#include "data/AccountFilters.h"
#include "data/DataModule.h"
#include "data/Session.h"

namespace kiv {

namespace {

// Flag columns count only when they hold "Y"; null and anything else is "N".
bool isYes(const QVariant& flag)
{
    return flag.toString().trimmed() == QLatin1String("Y");
}

} // namespace

std::optional<UserAccount> LoginCheck::check(const QString& loginName, const QString& password)
{
    Query& users = *dm_.brw_User;
    users.reopen(filters::activeLogin(loginName, password));
    session_.pharmacyLoc = false;
    if (users.isEmpty())
        return std::nullopt;

    // A physician's row repeats once per professional-fee record; the first one counts.
    users.first();
    const UserAccount account = readAccount();
    markUser(account.id);
    session_.pharmacyLoc = account.pharmacyAccess;
    session_.postCF4 = account.mayPost;
    return account;
}

UserAccount LoginCheck::readAccount() const
{
    const Query& users = *dm_.brw_User;
    UserAccount account;
    account.id = users.value(QStringLiteral("ID")).toLongLong();
    account.name = users.text(QStringLiteral("NAME"));
    account.pfid = users.value(QStringLiteral("PFID")).toLongLong(); // null reads as 0
    account.pharmacyAccess = isYes(users.value(QStringLiteral("PHARMACYACCESS")));
    account.mayPost = isYes(users.value(QStringLiteral("UNPOSTKIV")));
    account.administrator = isYes(users.value(QStringLiteral("ADMINISTRATOR")));
    return account;
}

// The patient list is searched only while this marker names a logged-in user.
void LoginCheck::markUser(qint64 id)
{
    MemTable& marker = *dm_.tb_TempID;
    marker.close();
    marker.open();
    marker.append();
    marker.setValue(QStringLiteral("ID"), id);
    marker.setValue(QStringLiteral("TYPE"), QStringLiteral("D"));
    marker.post();
}

} // namespace kiv
