#pragma once

#include "data/AdmissionId.h"

class QWidget;

namespace kiv {

class Messages;
class Tdm_1;

// The completeness checks of the six CF4 pages: what must be filled in
// before the summary can be posted. Each page runs its own (see
// EditorPage::isComplete); each check shows its page's warnings and says
// whether the page is complete.
class PageCompleteness {
public:
    PageCompleteness(Tdm_1& dm, Messages& messages)
        : dm_(dm)
        , messages_(messages) {}

    bool reasonForAdmission(QWidget* parent);
    bool signsAndSymptoms(QWidget* parent);
    // Examination A requires the vital signs as well as its systems.
    bool examinationA(QWidget* parent);
    bool examinationB(QWidget* parent);
    // The admission's orders, read afresh as the course-in-the-ward page
    // lists them.
    bool courseInTheWard(AdmissionId admission, QWidget* parent);
    // The drug record in memory.
    bool drugsAndMedicines(QWidget* parent);

private:
    bool examination(bool withVitals, QWidget* parent);

    Tdm_1& dm_;
    Messages& messages_;
};

} // namespace kiv
