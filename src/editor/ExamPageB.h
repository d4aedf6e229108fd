#pragma once

#include "editor/ExamPage.h"

namespace kiv {

// Page 3 of the clinical-summary editor, "Physical Examination B": ABDOMEN,
// GU (IE), SKIN/EXTREMITIES and NEURO-EXAM.
class ExamPageB : public ExamPage {
    Q_OBJECT
public:
    explicit ExamPageB(EditorContext& context, QWidget* parent = nullptr);

    bool isComplete() override;
};

} // namespace kiv
