/*
 * Asks for a new password in a modal dialog: askNewPassword() clears both boxes and runs exec(),
 * returning the first box's text only when accept() was called. Both boxes share one event filter
 * that refreshes the button's enabled state whenever focus leaves a box for another control.
 * Leaving the confirm box with a mismatch shows a notice through the shared Messages. The click
 * checks PasswordChange::fits before accepting.
 */
#include "app/ChangePassword.h"

#include "app/PasswordChange.h"
#include "ui/Messages.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

Tf_ChangePassword::Tf_ChangePassword(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , messages_(messages)
{
    setObjectName(QStringLiteral("f_ChangePassword"));
    setWindowTitle(QStringLiteral("Change your password"));

    edtNewPassword = new QLineEdit(this);
    edtConfirmPassword = new QLineEdit(this);
    // Both boxes hide their text and send their events to this dialog's eventFilter.
    for (QLineEdit* box : {edtNewPassword, edtConfirmPassword}) {
        box->setEchoMode(QLineEdit::Password);
        box->installEventFilter(this);
    }
    btnChangePassword = new QPushButton(QStringLiteral("&Change Password"), this);
    connect(btnChangePassword, &QPushButton::clicked, this,
            &Tf_ChangePassword::btnChangePasswordClick);

    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("New Password"), edtNewPassword);
    boxes->addRow(QStringLiteral("Confirm Password"), edtConfirmPassword);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(new QLabel(QStringLiteral("Be sure to remember your password"), this));
    layout->addWidget(btnChangePassword);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<QString> Tf_ChangePassword::askNewPassword()
{
    edtNewPassword->clear();
    edtConfirmPassword->clear();
    setWindowTitle(QStringLiteral("Change your password"));
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return edtNewPassword->text();
}

void Tf_ChangePassword::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The boxes were cleared before exec(), so each new showing starts with the button disabled.
    updateButton();
    edtNewPassword->setFocus();
}

bool Tf_ChangePassword::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a menu is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            updateButton();
            // Only leaving the confirm box compares the boxes and warns; leaving the first box
            // just refreshes the button.
            if (watched == edtConfirmPassword)
                confirmExit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tf_ChangePassword::updateButton()
{
    const QString typed = edtNewPassword->text();
    // An empty pair counts as unmatched, so two empty boxes keep the button disabled.
    btnChangePassword->setEnabled(!typed.isEmpty() && typed == edtConfirmPassword->text());
}

void Tf_ChangePassword::confirmExit()
{
    if (edtNewPassword->text() != edtConfirmPassword->text())
        messages_.information(
            this, QStringLiteral("Confirm password does not match. Please enter again."));
}

void Tf_ChangePassword::btnChangePasswordClick()
{
    // The length limit is checked only at the click; a password that is too long keeps the dialog
    // open with a notice.
    if (!PasswordChange::fits(edtNewPassword->text())) {
        messages_.information(this, QStringLiteral("The password can have at most %1 characters.")
                                        .arg(PasswordChange::maxLength));
        return;
    }
    accept();
}

} // namespace kiv
