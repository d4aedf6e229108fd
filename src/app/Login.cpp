#include "app/Login.h"

#include "app/ChangePassword.h"
#include "app/MainWindow.h"
#include "data/DataModule.h"
#include "ui/Messages.h"
#include "ui/Placement.h"
#include "ui/SafeAction.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QFocusEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace kiv {

Tf_Login::Tf_Login(Tdm_1& dm, Tf_Main& main, Tf_ChangePassword& changePassword, Messages& messages,
                   QWidget* parent)
    : QDialog(parent)
    , terminate([] { QCoreApplication::exit(0); })
    , main_(main)
    , changePasswordDialog_(changePassword)
    , messages_(messages)
    , check_(dm, main.session)
    , passwordChange_(dm)
{
    setObjectName(QStringLiteral("f_Login"));

    edtUserName = new QLineEdit(this);
    edtUserName->setMaxLength(10);
    edtPassword = new QLineEdit(this);
    edtPassword->setEchoMode(QLineEdit::Password);
    for (QLineEdit* box : {edtUserName, edtPassword})
        box->installEventFilter(this);
    btnLogin = new QPushButton(QStringLiteral("&Login"), this);
    // Enter is handled by the boxes themselves, never by a default button.
    btnLogin->setAutoDefault(false);
    connect(btnLogin, &QPushButton::clicked, this, &Tf_Login::btnLoginClick);

    auto* version = new QLabel(QStringLiteral("Kivenna CF4 Template v1.0.1"), this);
    QFont small = version->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    version->setFont(small);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("User name"), edtUserName);
    boxes->addRow(QStringLiteral("Password"), edtPassword);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Press [F3] to change your current password."), this));
    layout->addLayout(boxes);
    layout->addWidget(btnLogin);
    layout->addWidget(version, 0, Qt::AlignRight);
    fitToCaption();
}

// Fixed size, but never narrower than the caption set at start-up.
void Tf_Login::fitToCaption()
{
    const QSize content = sizeHint();
    setFixedSize(qMax(content.width(), captionWidth(this)), content.height());
}

void Tf_Login::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange)
        fitToCaption();
}

bool Tf_Login::login(const QString& loginName, const QString& password)
{
    std::optional<UserAccount> account;
    if (!runSafely(messages_, this, [&] { account = check_.check(loginName, password); }))
        return false;
    if (!account) {
        messages_.information(
            this, QStringLiteral("Please try again. User Name and Password are case sensitive."));
        edtUserName->setFocus();
        return false;
    }
    main_.beginSession(*account);
    return true;
}

void Tf_Login::btnLoginClick()
{
    if (login(edtUserName->text(), edtPassword->text())) {
        loggedIn_ = true;
        accept();
    }
}

// Every way of closing ends here. Without a valid login the check runs once
// more with the boxes' texts, and a failure ends the program.
void Tf_Login::done(int result)
{
    const bool valid = loggedIn_ || login(edtUserName->text(), edtPassword->text());
    QDialog::done(result);
    if (!valid && endsProgram_)
        terminate();
}

// The editor's Override: the same dialog, but whoever gives up on it keeps
// the session and the editor's unsaved edits as they were.
void Tf_Login::execForOverride()
{
    QScopedValueRollback keep(endsProgram_, false);
    exec();
}

void Tf_Login::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    loggedIn_ = false;
    // On the desktop, not over the main window, which at start-up may not
    // have its final size yet.
    centreOnScreen(this);
    raise();
    activateWindow();
    edtUserName->clear();
    edtPassword->clear();
    edtUserName->setFocus();
}

bool Tf_Login::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        box->selectAll();
        // A click places the cursor after the focus has arrived; select again after it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (box == edtUserName)
                edtPassword->setFocus();
            else
                btnLoginClick();
            return true;
        }
        if (key == Qt::Key_F3) {
            changePassword();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tf_Login::changePassword()
{
    runSafely(messages_, this, [this] {
        if (!passwordChange_.findAccount(edtUserName->text(), edtPassword->text())) {
            messages_.information(this, QStringLiteral("User and password not valid."));
            return;
        }
        const std::optional<QString> newPassword = changePasswordDialog_.askNewPassword();
        if (!newPassword)
            return;
        passwordChange_.store(*newPassword);
        messages_.information(this, QStringLiteral("You have successfully changed your password."));
    });
}

} // namespace kiv
