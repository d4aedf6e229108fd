#pragma once

#include "data/AdmissionId.h"

#include <QString>

namespace kiv {

class Tdm_1;

// What the CF4 printout reads besides the data module's own datasets, built
// afresh before every print: the hospital's row (brw_HCI), the print row
// (tb_RFA), the validated orders (tb_DocOrders) and the drugs (tb_Meds).
class Cf4Preparation {
public:
    explicit Cf4Preparation(Tdm_1& dm)
        : dm_(dm) {}

    // Everything above for the open admission. Throws DatabaseError, after
    // which nothing may be printed from the tables.
    void cf4(AdmissionId admission);
    // tb_RFA from the clinical-summary row qry_RFA: "P" for every check item
    // holding exactly "Y", the blood pressure as "systolic/diastolic", the
    // printed texts as they are.
    void manageCheckBox();
    // Whether a diagnosis of brw_Patient is too long for the normal boxes,
    // so that the long-diagnosis pages print.
    bool longDiagnosis() const;

    // The longest diagnosis the normal boxes take.
    static constexpr int normalDiagnosisLength = 108;
    // A diagnosis's length as printed: blanks and control characters at
    // either end do not count.
    static int printedLength(const QString& text);

private:
    void fillOrders(AdmissionId admission);
    void fillDrugs();

    Tdm_1& dm_;
};

} // namespace kiv
