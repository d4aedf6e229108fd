#pragma once

#include "editor/ExamPage.h"

#include <array>

class QLineEdit;

namespace kiv {

// Page 2 of the clinical-summary editor, "Physical Examination A": GENERAL
// SURVEY, the vital signs, HEENT, CHEST/LUNGS and CVS.
class ExamPageA : public ExamPage {
    Q_OBJECT
public:
    explicit ExamPageA(EditorContext& context, QWidget* parent = nullptr);

    void enter() override;

    // Marks every vital sign left blank; enables and disables nothing. Runs
    // when a vital sign is left, on entry to an unposted summary and after
    // posting.
    void UIPEExecute();

    // SYSTOLIC, DIALOTIC, VITALHR, VITALRR, VITALTEMP.
    std::array<QLineEdit*, 5> vitalFields;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildVitalSigns();
};

} // namespace kiv
