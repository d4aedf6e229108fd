/*
 * Keeps each examination system's enabled state for its normal box, findings boxes and free text,
 * and writes the ticks those states imply into the summary's current row. ManagePE reacts to one
 * box click, rebuild derives a system's state from what is stored, and lock disables everything on
 * a posted summary. Every write goes through write, which does nothing without a current row and
 * puts the dataset into editing first.
 */
#include "editor/ExamRules.h"

#include "data/Cf4Items.h"
#include "data/Dataset.h"
#include "data/SummaryGuards.h"

namespace kiv {

ExamRules::ExamRules(Dataset& summary)
    : summary_(summary) {}

const SystemEnabling& ExamRules::enabling(int system) const {
    examSystem(system); // refuses a number outside the table
    return enabling_[size_t(system)];
}

bool ExamRules::isTicked(const QString& column) const {
    return summary_.value(column).toString() == QLatin1String("Y");
}

void ExamRules::write(const QString& column, const QString& value) {
    if (summary_.currentRow() < 0)
        return;
    if (!summary_.isEditing())
        summary_.edit();
    summary_.setValue(column, value);
}

void ExamRules::clearFindings(int system) {
    const ExamSystem& s = examSystem(system);
    // Slot 0 is the normal item; from slot 1 on, only columns with a box are reset to "N".
    for (size_t slot = 1; slot < s.columns.size(); ++slot)
        if (s.hasBox(s.columns[slot]))
            write(s.columns[slot], QStringLiteral("N"));
}

void ExamRules::ManagePE(int system, int last, bool enable) {
    // A posted summary is never changed by a click.
    if (isPosted(summary_))
        return;
    const ExamSystem& s = examSystem(system);
    SystemEnabling& state = enabling_[size_t(system)];
    // A click on the normal box clears every boxed finding to "N" whatever `enable` says, then
    // sets findings and free text to `enable`.
    if (last == normalBox) {
        clearFindings(system);
        state.findings = enable;
        EnableMemo(system, enable);
        return;
    }
    // A finding click with `enable` false writes the normal item "N" and disables the normal box.
    if (!enable) {
        write(s.normal.column, QStringLiteral("N"));
        state.normal = false;
        return;
    }
    // Otherwise the normal box comes back only when no boxed finding is still ticked; one ticked
    // finding leaves everything as it was.
    for (QLatin1StringView column : s.columns)
        if (s.hasBox(column) && isTicked(column))
            return;
    write(s.normal.column, QStringLiteral("N"));
    state.normal = true;
}

void ExamRules::EnableMemo(int system, bool enable) {
    const ExamSystem& s = examSystem(system);
    enabling_[size_t(system)].others = enable;
    // An empty or null text stays as it is: disabling alone changes nothing.
    if (!enable && !summary_.value(s.others).toString().isEmpty())
        write(s.others, QStringLiteral(""));
}

void ExamRules::lock() {
    // All three flags false for every system.
    enabling_.fill({false, false, false});
}

void ExamRules::rebuild(int system) {
    const ExamSystem& s = examSystem(system);
    SystemEnabling& state = enabling_[size_t(system)];
    const bool normalTicked = isTicked(s.columns[0]);
    EnableMemo(system, !normalTicked);
    state.findings = !normalTicked;
    // Every named slot counts, also the older columns without a box and the
    // free text, which counts only when it reads exactly "Y".
    int ticked = 0;
    for (size_t slot = 1; slot < s.columns.size(); ++slot)
        if (!s.columns[slot].isEmpty() && isTicked(s.columns[slot]))
            ++ticked;
    // One older column reading "Y" thus keeps the normal box disabled even with no box ticked.
    state.normal = ticked == 0;
}

} // namespace kiv
