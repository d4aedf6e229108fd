#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace kiv {

class Messages;

// Asks for a new password twice; "&Change Password" is enabled only while
// both boxes hold the same text, and closes the dialog with OK.
class Tf_ChangePassword : public QDialog {
    Q_OBJECT
public:
    explicit Tf_ChangePassword(Messages& messages, QWidget* parent = nullptr);

    // Empties both boxes and shows the dialog modally; the new password when
    // it closes with OK.
    std::optional<QString> askNewPassword();

    QLineEdit* edtNewPassword;
    QLineEdit* edtConfirmPassword;
    QPushButton* btnChangePassword;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateButton();
    void confirmExit();
    void btnChangePasswordClick();

    Messages& messages_;
};

} // namespace kiv
