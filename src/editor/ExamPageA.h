#pragma once

#include "data/Cf4Vitals.h"
#include "editor/ExamPage.h"

#include <array>
#include <optional>

class QLineEdit;

namespace kiv {
class VitalSignFilter;
}

namespace kiv {

// Page 2 of the clinical-summary editor, "Physical Examination A": GENERAL
// SURVEY, the vital signs, HEENT, CHEST/LUNGS and CVS.
class ExamPageA : public ExamPage {
    Q_OBJECT
public:
    explicit ExamPageA(EditorContext& context, QWidget* parent = nullptr);

    // Reads the summary's height and weight, when the database keeps them.
    void load(AdmissionId admission) override;
    void enter() override;
    bool isComplete() override;

    // The height and weight as typed, for the summary's save; none while the
    // database has no table for them.
    std::optional<Cf4Vitals> vitals() const;

    // Marks every vital sign left blank; enables and disables nothing. Runs
    // when a vital sign is left, on entry to an unposted summary and after
    // posting.
    void UIPEExecute();

    // SYSTOLIC, DIALOTIC, VITALHR, VITALRR, VITALTEMP.
    std::array<QLineEdit*, 5> vitalFields;
    QLineEdit* heightField = nullptr;
    QLineEdit* weightField = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildVitalSigns();
    QLineEdit* addMeasure(QWidget* group, const QString& caption, VitalSignFilter* filter);

    bool vitalsStored_ = false;
};

} // namespace kiv
