/*
 * Free text is checked first; otherwise the system needs a boxed column holding exactly "Y".
 */
#include "editor/ExamCompleteness.h"

#include "data/Cf4Items.h"
#include "data/Dataset.h"

namespace kiv {

bool isExamSystemComplete(const Dataset& summary, int system) {
    const ExamSystem& s = examSystem(system);
    if (!summary.text(s.others).isEmpty())
        return true;
    for (QLatin1StringView column : s.columns)
        if (s.hasBox(column) && summary.value(column).toString() == QLatin1String("Y"))
            return true;
    return false;
}

} // namespace kiv
