#pragma once

#include "data/Cf4Items.h"

#include <array>

namespace kiv {

class Dataset;

// What the controls of one examination system allow.
struct SystemEnabling {
    bool normal = true;   // the normal box
    bool findings = true; // every finding box
    bool others = true;   // the free text
    bool operator==(const SystemEnabling&) const = default;
};

// The exclusion between a system's normal item and its findings, over the
// current row of the clinical summary: a system holds either its normal item
// or findings and free text, never both. Keeps the enabled state of every
// system's controls for the pages to show.
class ExamRules {
public:
    // `last` of ManagePE: which kind of box was clicked.
    static constexpr int normalBox = 12;
    static constexpr int findingBox = 0;

    explicit ExamRules(Dataset& summary);

    // A box of `system` was clicked; `enable` is true when it was just
    // unticked. The box's own column is already written. Nothing happens on
    // a posted summary.
    void ManagePE(int system, int last, bool enable);
    // Enables or disables the system's free text; disabling empties it.
    void EnableMemo(int system, bool enable);
    // The system's enabled state rebuilt from the stored row, as when its
    // page is entered: a ticked normal item empties the free text and
    // disables the findings; anything ticked besides the normal item (older
    // columns without a box included) disables the normal box.
    void rebuild(int system);
    // A posted summary: nothing of any system can be changed.
    void lock();

    const SystemEnabling& enabling(int system) const;

private:
    bool isTicked(const QString& column) const;
    void write(const QString& column, const QString& value);
    void clearFindings(int system);

    Dataset& summary_;
    std::array<SystemEnabling, examSystemCount> enabling_;
};

} // namespace kiv
