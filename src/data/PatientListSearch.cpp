#include "data/PatientListSearch.h"

#include "data/DataModule.h"
#include "data/Dialect.h"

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
    const Dialect& dialect = dm.database()->dialect();
    dm.brw_ListState->close();
    dm.brw_ListState->setFilter(filter(dialect, QStringLiteral("HOSP")));
    dm.brw_ListState->open();
    dm.posted = 0;
    dm.draft = 0;
    dm.empty = 0;
    if (!userLoggedIn(dm))
        return;
    dm.brw_IpdList->close();
    dm.brw_IpdList->setFilter(filter(dialect, QStringLiteral("D")));
    dm.brw_IpdList->open();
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
