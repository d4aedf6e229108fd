#pragma once

#include "data/AdmissionId.h"
#include "data/FieldRules.h"

#include <QHash>

namespace kiv {

class Dataset;

// The clinical-summary state of admissions, read from brw_ListState's rows
// (admission and posting flag of each summary, lowest summary ID first):
// where an admission has several summaries, the first one decides.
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
    QHash<AdmissionId, bool> posted_;
};

} // namespace kiv
