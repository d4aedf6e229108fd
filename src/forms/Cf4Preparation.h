#pragma once

#include "data/AdmissionId.h"
#include "forms/Cf4Data.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kiv {

class Tdm_1;

// The CF4's print data, built afresh before every print from the rows the
// open admission has loaded: the hospital's row (brw_HCI, reloaded), the
// print row (tb_RFA), the validated orders (tb_DocOrders) and the drugs
// (tb_Meds); and the layout its diagnoses need.
class Cf4Preparation {
public:
    explicit Cf4Preparation(Tdm_1& dm)
        : dm_(dm) {}

    // Everything above for the open admission. Throws DatabaseError, after
    // which nothing may be printed.
    std::unique_ptr<Cf4Data> cf4(AdmissionId admission);
    // The print row `print` (tb_RFA) from the clinical-summary row qry_RFA:
    // "P" for every check item holding exactly "Y", the blood pressure as
    // "systolic/diastolic", the printed texts as they are.
    void manageCheckBox(MemTable& print) const;
    // The print row's fields: one for every check item the CF4 prints ("P"
    // when ticked), then its printed free texts.
    static QStringList printRowFields();
    // Whether a diagnosis of brw_Patient is too long for the normal boxes,
    // so that the long-diagnosis pages print.
    bool longDiagnosis() const;

    // The longest diagnosis the normal boxes take.
    static constexpr int normalDiagnosisLength = 108;
    // A diagnosis's length as printed: blanks and control characters at
    // either end do not count.
    static int printedLength(const QString& text);

private:
    void fillOrders(AdmissionId admission, MemTable& print);
    void fillDrugs(MemTable& print);

    Tdm_1& dm_;
};

} // namespace kiv
