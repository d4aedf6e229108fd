#pragma once

#include "editor/CompanionPage.h"

namespace kiv {

class DiagnosisList;
class Tf_brwICD;
struct Session;

// Page 13, "Refferal Form": the receiving institution's boxes of the
// admission's referral form and, at the right, the admission's diagnosis
// list. The referring institution, the patient and the reason have no box:
// the defaults fill them. Stays editable after the CF4 is posted.
class ReferralFormPage : public CompanionPage {
    Q_OBJECT
public:
    explicit ReferralFormPage(EditorContext& context, QWidget* parent = nullptr);

    // The diagnosis list with the ICD browser its add button opens; the
    // browser is the program's, so it comes after the page is built.
    void attach(const Session& session, Tf_brwICD& browser);

    // The admission's diagnoses, listed as the editor opens it: the form
    // prints them even when its page was never shown.
    void load(AdmissionId admission) override;
    // The open admission's diagnoses, as another window may have changed them.
    void enter() override;

    DiagnosisList* diagnoses = nullptr;

private:
    QWidget* diagnosisColumn_;
};

} // namespace kiv
