#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kiv {

class FieldBinder;
class Tdm_1;

// The credentials of one account, edited directly in the current row of
// qry_User; "&Save" closes with OK, "&Close" with Cancel.
class Tf_UserTemp : public QDialog {
    Q_OBJECT
public:
    explicit Tf_UserTemp(Tdm_1& dm, QWidget* parent = nullptr);

    QLineEdit* edtUserName;
    QLineEdit* edtPassword;
    QToolButton* btnShowPassword;
    QLineEdit* edtName;
    QComboBox* cboPhysician;
    QCheckBox* chkPostRecord;
    QCheckBox* chkPharmacyAccess;
    QPushButton* btnClose;
    QPushButton* btnSave;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnShowPasswordClick();

    FieldBinder* binder_;
};

} // namespace kiv
