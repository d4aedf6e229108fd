#pragma once

#include "data/AdmissionId.h"

class QWidget;

namespace kiv {

class Messages;
class Tdm_1;

// The completeness checks of the six CF4 pages: what must be filled in
// before the summary can be posted. Each check shows its page's warnings and
// says whether the page is complete.
class PageCompleteness {
public:
    PageCompleteness(Tdm_1& dm, Messages& messages)
        : dm_(dm)
        , messages_(messages) {}

    // Pages 0 to 5 of the open admission; any other page is complete. The
    // orders are read afresh, as the course-in-the-ward page lists them; the
    // drugs are the record in memory.
    bool check(int page, AdmissionId admission, QWidget* parent);

private:
    bool reasonForAdmission(QWidget* parent);
    bool signsAndSymptoms(QWidget* parent);
    bool examination(int page, QWidget* parent);
    bool courseInTheWard(AdmissionId admission, QWidget* parent);
    bool drugsAndMedicines(QWidget* parent);

    Tdm_1& dm_;
    Messages& messages_;
};

} // namespace kiv
