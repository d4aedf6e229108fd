#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace kiv {

class DateEdit;
class FieldBinder;
class Messages;
class Tdm_1;
class TypingFilter;

// The order dialog: edits qry_DocOrder's current row in place, which the
// caller has put into insert or edit state. Every edit goes into the row at
// once; "&Save" accepts, "&Cancel" (or Escape) rejects, and the caller
// stores or drops the row.
class Tf_DoctorOrder : public QDialog {
    Q_OBJECT
public:
    Tf_DoctorOrder(Tdm_1& dm, Messages& messages, TypingFilter& typing, QWidget* parent = nullptr);

    // Shows the dialog modally. On a posted summary nothing can be changed.
    // `physician` decides whether VALIDATE may be ticked.
    int run(bool posted, bool physician);

    // The save rule: "&Save" is enabled only while the order may be stored.
    void manageui();

    QPlainTextEdit* mmoOrder;
    DateEdit* dtpOrdered;
    QComboBox* cboRequestedBy;
    QCheckBox* chkValidate;
    DateEdit* dtpValidated;
    QComboBox* cboOrderType;
    QPushButton* btnSave;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void chkValidateClick();
    void applyTextLook();
    void saveByKey();

    Tdm_1& dm_;
    Messages& messages_;
    FieldBinder* binder_;
    bool posted_ = false;
    bool physician_ = false;
};

} // namespace kiv
