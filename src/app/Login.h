#pragma once

#include "app/LoginCheck.h"
#include "app/PasswordChange.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace kiv {

class Messages;
class Tdm_1;
class Tf_ChangePassword;
class Tf_Main;

// The login dialog, centred on the desktop. A valid name and password start
// the session of the main window; closing the dialog without one ends the
// program. F3 in either box changes the password of the account typed.
class Tf_Login : public QDialog {
    Q_OBJECT
public:
    Tf_Login(Tdm_1& dm, Tf_Main& main, Tf_ChangePassword& changePassword, Messages& messages,
             QWidget* parent = nullptr);

    // The login check with these texts; on success the main window holds the
    // new session. A refusal or a database error is shown and keeps the dialog.
    bool login(const QString& loginName, const QString& password);
    // Shown from the editor's Override: closing it without a valid login
    // leaves everything as it was instead of ending the program.
    void execForOverride();

    // Asks the application to end; by default it leaves the event loop.
    std::function<void()> terminate;

    QLineEdit* edtUserName;
    QLineEdit* edtPassword;
    QPushButton* btnLogin;

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToCaption();
    void btnLoginClick();
    void changePassword();

    Tf_Main& main_;
    Tf_ChangePassword& changePasswordDialog_;
    Messages& messages_;
    LoginCheck check_;
    PasswordChange passwordChange_;
    bool loggedIn_ = false; // since the dialog was last shown
    bool endsProgram_ = true; // when closed without a valid login
};

} // namespace kiv
