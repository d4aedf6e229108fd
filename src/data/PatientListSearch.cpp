#include "data/PatientListSearch.h"

#include "data/DataModule.h"
#include "data/Database.h"
#include "data/Dialect.h"
#include "data/ListFilters.h"

#include <QSqlQuery>
#include <limits>

namespace kiv {

namespace {

QString sqlColumn(PatientListSearch::Column column) {
    switch (column) {
    case PatientListSearch::Column::LastName:
        return QStringLiteral("LASTNAME");
    case PatientListSearch::Column::FirstName:
        return QStringLiteral("FIRSTNAME");
    // SQL Server and SQLite both match an integer against LIKE by its digits.
    case PatientListSearch::Column::HospNo:
        return QStringLiteral("ID");
    }
    return {};
}

bool userLoggedIn(const Tdm_1& dm) {
    return dm.tb_TempID->isOpen() &&
           dm.tb_TempID->text(QStringLiteral("TYPE")) == QLatin1String("D");
}

} // namespace

QStringList PatientListSearch::columnCaptions() {
    return {QStringLiteral("LASTNAME"), QStringLiteral("FIRSTNAME"), QStringLiteral("HOSPNO")};
}

Filter PatientListSearch::filter(const Dialect& dialect, const QString& alias) const {
    return condition(
        alias, [](const QString& column) { return column; }, dialect);
}

Filter PatientListSearch::page(const Dialect& dialect, qint64 below) const {
    Filter page = scanned(dialect);
    page.clause += QStringLiteral(" AND D.ID < ?");
    page.values << below;
    return page;
}

Filter PatientListSearch::scanned(const Dialect& dialect) const {
    return condition(
        QStringLiteral("D"),
        [&dialect](const QString& column) { return dialect.unindexed(column); }, dialect);
}

Filter PatientListSearch::condition(const QString& alias,
                                    const std::function<QString(const QString&)>& range,
                                    const Dialect& dialect) const {
    const QString a = alias + QLatin1Char('.');
    const bool admitted = choice == Choice::Admitted;
    const QString rangeColumn =
        a + (admitted ? QStringLiteral("DATETIMEADMITTED") : QStringLiteral("DATETIMEDISCHARGED"));
    QString clause =
        QStringLiteral("WHERE (%1 BETWEEN ? AND ?) AND %2CANCELLED = 'N' AND %2%3 LIKE ?")
            .arg(range(rangeColumn), a, sqlColumn(column)) +
        Dialect::likeEscape();
    if (admitted)
        clause += QStringLiteral(" AND %1DATETIMEDISCHARGED IS NULL").arg(a);
    // The upper bound stops at 23:59 of the to-date: the list has always
    // compared to the minute, so 23:59:30 on that day is left out.
    const QDateTime lower = from.startOfDay();
    const QDateTime upper(to, QTime(23, 59));
    return {clause, {lower, upper, dialect.containsPattern(text)}};
}

PatientListSearch::Tally PatientListSearch::tally(Database& db) const {
    // An admission's state is that of its summary with the lowest ID, as
    // SummaryStates decides it for each row shown: each listed admission
    // joins that one summary, found by probes of the summaries' admission
    // index, so the admissions are read once and each probed once. A scan
    // of the admissions costs SQLite less than following the range's index
    // to most of them, and little more for a narrow range.
    const Filter listed = scanned(db.dialect());
    QSqlQuery query = db.exec(
        QStringLiteral(
            "SELECT COUNT(*) AS LISTED, MIN(D.ID) AS FIRSTID, MAX(D.ID) AS LASTID,\n"
            "COUNT(S.ID) AS SUMMARISED,\n"
            "SUM(CASE WHEN LTRIM(RTRIM(S.CF4POSTED)) = 'Y' THEN 1 ELSE 0 END) AS POSTED\n"
            "FROM HIS_HOSPITALRECORD D\n"
            "LEFT JOIN HIS_PHICCF4 S ON S.HOSPITALRECORDID = D.ID AND NOT EXISTS\n"
            "(SELECT 1 FROM HIS_PHICCF4 E WHERE E.HOSPITALRECORDID = D.ID AND E.ID < S.ID)\n") +
            listed.clause,
        listed.values);
    Tally tally;
    if (query.next()) {
        tally.listed = query.value(0).toInt();
        tally.first = query.value(1).toLongLong();
        tally.last = query.value(2).toLongLong();
        tally.posted = query.value(4).toInt();
        tally.draft = query.value(3).toInt() - tally.posted;
    }
    return tally;
}

void PatientListSearch::open(Tdm_1& dm, AdmissionId locate) const {
    dm.listed = 0;
    dm.posted = 0;
    dm.draft = 0;
    dm.empty = 0;
    if (!userLoggedIn(dm))
        return;
    Query& list = *dm.brw_IpdList;
    list.openPaged({pageRows, std::numeric_limits<qint64>::max(),
                    [search = *this](const Dialect& dialect, qint64 below) {
                        return search.page(dialect, below);
                    }});
    if (locate.isValid())
        list.locateId(locate.value());
    // The rows come in descending ID: the range of those read so far, so
    // the first screen shows its colours without the whole list's states.
    const int read = list.rowCount();
    const auto idAt = [&list](int row) { return list.value(row, QStringLiteral("ID")).toLongLong(); };
    openStates(dm, read > 0 ? idAt(read - 1) : 0, read > 0 ? idAt(0) : 0);
}

void PatientListSearch::count(Tdm_1& dm) const {
    if (!userLoggedIn(dm))
        return;
    const Tally counted = tally(*dm.database());
    openStates(dm, counted.first, counted.last);
    dm.listed = counted.listed;
    dm.posted = counted.posted;
    dm.draft = counted.draft;
    dm.empty = counted.listed - counted.posted - counted.draft;
}

void PatientListSearch::run(Tdm_1& dm) const {
    open(dm);
    count(dm);
}

// An index range in the summaries, where repeating the list's filter over a
// join would read the admissions a second time.
void PatientListSearch::openStates(Tdm_1& dm, qint64 first, qint64 last) {
    dm.brw_ListState->reopen(filters::summariesBetween(AdmissionId(first), AdmissionId(last)));
}

PatientListSearch::Range PatientListSearch::defaultRange(const QDateTime& now) {
    const QDate back = now.addSecs(-2160LL * 3600).date();
    const QDate today = now.date();
    const QDate lastDay(today.year(), today.month(), today.daysInMonth());
    return {QDate(back.year(), back.month(), 1).startOfDay(),
            QDateTime(lastDay, QTime(23, 59, 59, 999))};
}

} // namespace kiv
