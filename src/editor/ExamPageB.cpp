#include "editor/ExamPageB.h"

#include "data/Cf4Items.h"

namespace kiv {

ExamPageB::ExamPageB(EditorContext& context, QWidget* parent)
    : ExamPage(context, QStringLiteral("Physical Examination (cont.)"), parent) {
    for (int number : examPageBSystems)
        addSystem(number);
    finishTabOrder();
}

} // namespace kiv
