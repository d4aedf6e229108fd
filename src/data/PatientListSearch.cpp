#include "data/PatientListSearch.h"

#include "data/DataModule.h"
#include "data/Dialect.h"
#include "data/Filters.h"

#include <algorithm>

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
    const QString a = alias + QLatin1Char('.');
    const bool admitted = choice == Choice::Admitted;
    const QString rangeColumn =
        admitted ? QStringLiteral("DATETIMEADMITTED") : QStringLiteral("DATETIMEDISCHARGED");
    QString clause =
        QStringLiteral("WHERE (%1%2 BETWEEN ? AND ?) AND %1CANCELLED = 'N' AND %1%3 LIKE ?")
            .arg(a, rangeColumn, sqlColumn(column)) +
        Dialect::likeEscape();
    if (admitted)
        clause += QStringLiteral(" AND %1DATETIMEDISCHARGED IS NULL").arg(a);
    // The upper bound stops at 23:59 of the to-date: the list has always
    // compared to the minute, so 23:59:30 on that day is left out.
    const QDateTime lower = from.startOfDay();
    const QDateTime upper(to, QTime(23, 59));
    return {clause, {lower, upper, dialect.containsPattern(text)}};
}

void PatientListSearch::run(Tdm_1& dm) const {
    dm.posted = 0;
    dm.draft = 0;
    dm.empty = 0;
    if (!userLoggedIn(dm))
        return;
    Query& list = *dm.brw_IpdList;
    list.reopen(filter(dm.database()->dialect(), QStringLiteral("D")));
    // The states of the listed admissions' ID range: an index range in the
    // summaries, where repeating the list's filter over a join would read
    // the admissions a second time.
    const int id = list.fieldIndex(QStringLiteral("ID"));
    qint64 first = 0;
    qint64 last = -1;
    for (int row = 0; row < list.rowCount(); ++row) {
        const qint64 admission = list.value(row, id).toLongLong();
        first = row == 0 ? admission : std::min(first, admission);
        last = row == 0 ? admission : std::max(last, admission);
    }
    dm.brw_ListState->reopen(filters::summariesBetween(AdmissionId(first), AdmissionId(last)));
    const SummaryStates::Counts counts = dm.listStates().count(*dm.brw_IpdList);
    dm.posted = counts.posted;
    dm.draft = counts.draft;
    dm.empty = counts.empty;
}

PatientListSearch::Range PatientListSearch::defaultRange(const QDateTime& now) {
    const QDate back = now.addSecs(-2160LL * 3600).date();
    const QDate today = now.date();
    const QDate lastDay(today.year(), today.month(), today.daysInMonth());
    return {QDate(back.year(), back.month(), 1).startOfDay(),
            QDateTime(lastDay, QTime(23, 59, 59, 999))};
}

} // namespace kiv
