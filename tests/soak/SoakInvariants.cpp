/*
 * Checks the database after a soak run against what the workstations' logs claim. Outcomes::read
 * turns tab-separated log lines into sets and maps keyed "admission|user|time". violations then
 * runs one check across the whole database and, for each shared admission, the stamp, posting and
 * drug checks, followed by the checks on stamps read back, seen postings, orders and refused
 * texts. Times on both sides pass through the same ISO formatting, so keys built from rows and
 * from log lines compare as plain strings.
 */
#include "soak/SoakInvariants.h"

#include "data/ColumnValues.h"
#include "data/Database.h"
#include "soak/SoakContent.h"

#include <QFile>
#include <QTextStream>

namespace kiv::soak {

namespace {

// The workstation writes its log times in this same form, so keys built from stored values and
// from log lines can match.
QString timeText(const QVariant& stored) {
    return readAs(schema::Type::DateTime, stored).toDateTime().toString(Qt::ISODateWithMs);
}

// For example, key("12", "5", "t") gives "12|5|t".
QString key(const QString& admission, const QString& user, const QString& time) {
    return admission + QLatin1Char('|') + user + QLatin1Char('|') + time;
}

qint64 count(Database& db, const QString& sql, const QVariantList& values = {}) {
    return db.scalar(sql, values).toLongLong();
}

// Only users whose login begins with SOAK are workstations; saves by any other user appear in no
// log and are not checked.
bool isWorkstation(Database& db, const QString& user) {
    return count(db, "SELECT COUNT(*) FROM USERADMIN WHERE ID = ? AND LOGINNAME LIKE 'SOAK%'",
                 {user}) > 0;
}

// Every stamp and the mark name one save that a workstation made and saw
// stored as its own.
void checkStamps(Database& db, AdmissionId admission, const Outcomes& outcomes,
                 QStringList& found) {
    // COALESCE takes the update stamp when there is one and the creation stamp otherwise, as the
    // workstation does when it logs what it saw; only the first summary row by ID is checked.
    QSqlQuery row = db.exec(
        "SELECT COALESCE(UPDATEDBY, CREATEDBY), COALESCE(UPDATEDDATETIME, CREATEDDATETIME), "
        "RECORDHOLDERID, RECORDHOLDERTIME FROM HIS_PHICCF4 WHERE HOSPITALRECORDID = ? ORDER BY ID",
        {admission.bound()});
    if (!row.next())
        return;
    const QString by = row.value(0).toString();
    const QString at = timeText(row.value(1));
    const QString where = QStringLiteral("admission %1: ").arg(admission.value());
    // When a record holder is set, it must name the same user and the same time as the stamps.
    if (!row.value(2).isNull() && (row.value(2).toString() != by || timeText(row.value(3)) != at))
        found << where + "the mark names another save than the stamps";
    if (isWorkstation(db, by) &&
        !outcomes.saves.contains(key(QString::number(admission.value()), by, at)))
        found << where + "the stored stamps name no save of that user: " + by + " " + at;
}

// Every stamp a workstation read back after a save names a save of that user.
void checkSeenStamps(Database& db, const Outcomes& outcomes, QStringList& found) {
    // section(1, 1) takes the user part of "admission|user|time".
    for (const QString& stamp : outcomes.seen)
        if (!outcomes.saves.contains(stamp) &&
            isWorkstation(db, stamp.section(QLatin1Char('|'), 1, 1)))
            found << "stamps read back name no save of that user: " + stamp;
}

void checkPosting(Database& db, AdmissionId admission, const Outcomes& outcomes,
                  QStringList& found) {
    QSqlQuery row = db.exec(
        "SELECT S.CF4POSTED, S.CF4POSTEDBY, S.CF4POSTEDDATETIME, H.CF4POSTED, H.CF4POSTEDBY, "
        "H.CF4POSTEDDATETIME FROM HIS_PHICCF4 S JOIN HIS_HOSPITALRECORD H ON H.ID = "
        "S.HOSPITALRECORDID "
        "WHERE H.ID = ? ORDER BY S.ID",
        {admission.bound()});
    if (!row.next())
        return;
    const QString where = QStringLiteral("admission %1: ").arg(admission.value());
    const bool posted = row.value(0).toString() == QLatin1String("Y");
    // The admission row's flag must agree with the summary's; when posted, the poster's id and
    // time must agree too.
    if (posted != (row.value(3).toString() == QLatin1String("Y")) ||
        (posted && (row.value(1).toLongLong() != row.value(4).toLongLong() ||
                    timeText(row.value(2)) != timeText(row.value(5)))))
        found << where + "the admission row's posting differs from the summary's";
    if (!posted)
        return;
    const QString posting = postingKey(admission, row.value(1), row.value(2));
    if (!outcomes.postings.contains(posting))
        found << where + "posted by nobody's logged posting: " + posting;
    else if (outcomes.postings.value(posting) != contentOf(db, admission))
        found << where + "the posted summary's content changed after its posting";
}

} // namespace

QString postingKey(AdmissionId admission, const QVariant& user, const QVariant& storedTime) {
    return key(QString::number(admission.value()), user.toString(), timeText(storedTime));
}

// If the log cannot be opened, the outcomes are left as they were. Fields are the kind, the
// admission, the user, the time and, for postings, the content. Order and refused lines keep only
// their third field, the text. Lines of unknown kind or with the wrong field count are skipped.
void Outcomes::read(const QString& logFile) {
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char('\t'));
        const QString& kind = f.first();
        if (kind == QLatin1String("saved") && f.size() == 4)
            saves.insert(key(f[1], f[2], f[3]));
        else if (kind == QLatin1String("seen") && f.size() == 4)
            seen.insert(key(f[1], f[2], f[3]));
        else if (kind == QLatin1String("posted") && f.size() == 5)
            postings.insert(key(f[1], f[2], f[3]), f[4].toLatin1());
        else if (kind == QLatin1String("seenposted") && f.size() == 5)
            seenPostings.append({key(f[1], f[2], f[3]), f[4].toLatin1()});
        else if (kind == QLatin1String("order") && f.size() == 3)
            orders << f[2];
        else if (kind == QLatin1String("refusedorder") && f.size() == 3)
            refusedOrders << f[2];
        else if (kind == QLatin1String("refused") && f.size() == 3)
            refusedTexts << f[2];
    }
}

QStringList violations(Database& db, const QList<AdmissionId>& shared, const Outcomes& outcomes) {
    QStringList found;
    // This check spans the whole table, not only the shared admissions.
    if (const qint64 doubled =
            count(db, "SELECT COUNT(*) FROM (SELECT HOSPITALRECORDID FROM HIS_PHICCF4 "
                      "GROUP BY HOSPITALRECORDID HAVING COUNT(*) > 1) D"))
        found << QStringLiteral("%1 admissions have more than one summary").arg(doubled);
    for (AdmissionId admission : shared) {
        checkStamps(db, admission, outcomes, found);
        checkPosting(db, admission, outcomes, found);
        // Counts inventory items listed more than once among the admission's uncancelled drugs,
        // ignoring ids of zero or below.
        if (const qint64 doubled =
                count(db,
                      "SELECT COUNT(*) FROM (SELECT INVID FROM HIS_PHICDRUGS WHERE HOSPID = ? "
                      "AND CANCELLED = 'N' AND INVID > 0 GROUP BY INVID HAVING COUNT(*) > 1) D",
                      {admission.bound()}))
            found << QStringLiteral("admission %1: %2 items listed twice in the drug record")
                         .arg(admission.value())
                         .arg(doubled);
    }
    checkSeenStamps(db, outcomes, found);
    // The lookup defaults to the seen content, so a seen posting with no logged posting is not
    // reported here; only a different logged content is.
    for (const auto& [posting, content] : outcomes.seenPostings)
        if (outcomes.postings.value(posting, content) != content)
            found << "a posted summary read during the run differs from its posting: " + posting;
    // Each logged order must be stored exactly once and not cancelled; zero or two both count as
    // violations.
    for (const QString& order : outcomes.orders)
        if (const qint64 n = count(db,
                                   "SELECT COUNT(*) FROM HIS_DOCTORSORDER WHERE DOCTORSORDER = ? "
                                   "AND CANCELLED = 'N'",
                                   {order});
            n != 1)
            found << QStringLiteral("order %1 stored %2 times").arg(order).arg(n);
    // A refused order must not exist at all, whether cancelled or not.
    for (const QString& order : outcomes.refusedOrders)
        if (count(db, "SELECT COUNT(*) FROM HIS_DOCTORSORDER WHERE DOCTORSORDER = ?", {order}) != 0)
            found << "refused order " + order + " was stored";
    for (const QString& typed : outcomes.refusedTexts)
        if (count(db, "SELECT COUNT(*) FROM HIS_PHICCF4 WHERE HISTORYOFPRESENTILLNESS = ?",
                  {typed}) != 0)
            found << "refused text " + typed + " was stored";
    // Identical lines are kept only once.
    found.removeDuplicates();
    return found;
}

} // namespace kiv::soak
