#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kiv {

class FieldBinder;
struct AccountDatasets;

// The credentials of one account, edited directly in the current row of
// qry_User; "&Save" closes with OK, "&Close" with Cancel.
class Tf_UserTemp : public QDialog {
    Q_OBJECT
public:
    explicit Tf_UserTemp(AccountDatasets& dm, QWidget* parent = nullptr);

    // Shows the dialog modally. "&Save" runs `save` and closes the dialog only
    // when it succeeds, so a refused save keeps everything typed for another
    // try. True when saved, false when closed without a save.
    bool editRow(std::function<bool()> save);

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
    void btnSaveClick();

    FieldBinder* binder_;
    std::function<bool()> save_;
};

} // namespace kiv
