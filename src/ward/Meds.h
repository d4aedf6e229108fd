#pragma once

#include "data/AdmissionId.h"
#include "ward/ManualEntry.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kiv {

class FieldBinder;
class Messages;
class Query;
class Tdm_1;
class TypingFilter;

// "Drugs and Medicines": the manual entry of a drug into the open
// admission's record, with new library medicines made on the way. Its
// controls edit the pending row; the rules live in ManualEntry.
class Tf_Meds : public QDialog {
    Q_OBJECT
public:
    Tf_Meds(Tdm_1& dm, Messages& messages, TypingFilter& typing, QWidget* parent = nullptr);

    // Prepares the lists and the pending row and shows the dialog modally;
    // dm_1.meds is on while it is shown. Throws DatabaseError when the
    // lists cannot be read; the dialog is not shown then.
    int run(AdmissionId admission);

    // The add buttons beside the frequency and route drop-downs.
    std::function<void()> addFrequency = [] {};
    std::function<void()> addRoute = [] {};

    void cboDrugCloseUp();
    void btnSaveClick();
    void btnAddClick();
    void btnCancelGenericClick();
    void btnSaveGenericClick();

    QComboBox* cboDrug;
    QComboBox* cboGeneric;
    QComboBox* cboSalt;
    QComboBox* cboStrength;
    QComboBox* cboForm;
    QComboBox* cboUnit;
    QComboBox* cboPackage;
    QDoubleSpinBox* spnQty;
    QComboBox* cboFreq;
    QComboBox* cboRoute;
    QToolButton* btnAddFreq;
    QToolButton* btnAddRoute;
    QLineEdit* edtCost;
    QLineEdit* edtDescription;
    QPushButton* btnAdd;
    QPushButton* btnSaveGeneric;
    QPushButton* btnCancelGeneric;
    QLabel* lblHint;
    QPushButton* btnSave;
    QPushButton* btnClose;

private:
    QWidget* createFields();
    QWidget* createLibraryBox();
    void fillDisplayLists();
    void showNumbers();
    void writeNumber(const char* field, const QVariant& value);
    void normalState();
    ManualEntry::Descriptions descriptions() const;

    Tdm_1& dm_;
    Messages& messages_;
    ManualEntry entry_;
    FieldBinder* binder_;
    AdmissionId admission_;
    bool writing_ = false;
};

} // namespace kiv
