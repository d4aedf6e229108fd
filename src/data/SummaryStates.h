#pragma once

#include "data/AdmissionId.h"
#include "data/FieldRules.h"

#include <QHash>

namespace kiv {

class Dataset;

// The clinical-summary state of admissions, read from brw_ListState's rows
// (ID, admission and posting flag of each summary): where an admission has
// several summaries, the one with the lowest ID decides.
class SummaryStates {
public:
    SummaryStates() = default;
    explicit SummaryStates(const Dataset& states);

    rules::SummaryState of(AdmissionId admission) const;

    struct Counts {
        int posted = 0;
        int draft = 0;
        int empty = 0;
    };
    // Each admission of `list` (its ID field) counted once by its state.
    Counts count(const Dataset& list) const;

private:
    struct Deciding {
        qint64 summary;
        bool posted;
    };
    QHash<AdmissionId, Deciding> states_;
};

} // namespace kiv
