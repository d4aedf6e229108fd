#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kiv {

class Clock;
class DatasetGrid;
class DateEdit;
class MemTable;
class Messages;
class Tdm_1;

// "CF4 Readiness Check": what would get a claim returned, for one admission
// or every admission discharged in a date range. Reads only.
class Tf_ECF4Check : public QDialog {
    Q_OBJECT
public:
    Tf_ECF4Check(Tdm_1& dm, Messages& messages, const Clock& clock, QWidget* parent = nullptr);
    ~Tf_ECF4Check() override;

    QRadioButton* rbAdmission;
    QLineEdit* edtAdmission;
    QRadioButton* rbDischarged;
    DateEdit* dtFrom;
    DateEdit* dtTo;
    QPushButton* btnCheck;
    DatasetGrid* grdFindings;
    QLabel* lblCount;
    // The findings and notes shown: ADMISSION, KIND ("finding" refuses the
    // export, "note" never does), PAGE, FIELD, FINDING.
    MemTable* tb_Findings;

    void btnCheckClick();

private:
    Tdm_1& dm_;
    Messages& messages_;
    const Clock& clock_;
};

} // namespace kiv
