/*
 * Builds Physical Examination B from the page-B systems in table order, then its Tab order; its
 * completeness warnings show over the window.
 */
#include "editor/ExamPageB.h"

#include "data/Cf4Items.h"
#include "editor/PageCompleteness.h"

namespace kiv {

ExamPageB::ExamPageB(EditorContext& context, QWidget* parent)
    : ExamPage(context, QStringLiteral("Physical Examination (cont.)"), parent) {
    for (int number : examPageBSystems)
        addSystem(number);
    finishTabOrder();
}

bool ExamPageB::isComplete() {
    return completeness().examinationB(window());
}

} // namespace kiv
