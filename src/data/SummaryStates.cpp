/*
 * Reads summary rows once and builds a hash from each admission to its deciding summary (lowest
 * ID) and that summary's trimmed posting flag. of() turns a hit into Posted or Draft and a miss
 * into Empty. count() tallies those states over a list's ID column. A closed dataset leaves the
 * hash empty, so every admission then reads Empty.
 */
#include "data/SummaryStates.h"

#include "data/Dataset.h"

namespace kiv {

using rules::SummaryState;

SummaryStates::SummaryStates(const Dataset& states)
{
    if (!states.isOpen())
        return;
    const int id = states.fieldIndex(QStringLiteral("ID"));
    const int link = states.fieldIndex(QStringLiteral("HOSPITALRECORDID"));
    const int flag = states.fieldIndex(QStringLiteral("CF4POSTED"));
    states_.reserve(states.rowCount());
    for (int row = 0; row < states.rowCount(); ++row) {
        const qint64 summary = states.value(row, id).toLongLong();
        const AdmissionId admission = AdmissionId::fromValue(states.value(row, link));
        const auto found = states_.find(admission);
        // Example: rows with IDs 7 then 5 for one admission. ID 7 is inserted first; 5 then
        // replaces it, because the test 7 < 5 fails. A row with an equal ID also replaces the
        // entry.
        if (found != states_.end() && found->summary < summary)
            continue;
        states_.insert(admission, {summary, states.value(row, flag).toString().trimmed() == QLatin1String("Y")});
    }
}

SummaryState SummaryStates::of(AdmissionId admission) const
{
    const auto found = states_.constFind(admission);
    if (found == states_.constEnd())
        return SummaryState::Empty;
    return found->posted ? SummaryState::Posted : SummaryState::Draft;
}

SummaryStates::Counts SummaryStates::count(const Dataset& list) const
{
    Counts counts;
    const int id = list.fieldIndex(QStringLiteral("ID"));
    for (int row = 0; row < list.rowCount(); ++row) {
        switch (of(AdmissionId::fromValue(list.value(row, id)))) {
        case SummaryState::Posted:
            ++counts.posted;
            break;
        case SummaryState::Draft:
            ++counts.draft;
            break;
        case SummaryState::Empty:
            ++counts.empty;
            break;
        }
    }
    return counts;
}

} // namespace kiv
