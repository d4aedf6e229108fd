/*
 * The credentials dialog for one account. FieldBinder ties each widget to a field of the current
 * row of qry_User, and the physician box takes its choices from brw_Physicians. `editRow` keeps
 * the save callback and runs the dialog modally. Save closes the dialog only when the callback
 * returns true. `showEvent` refreshes every binding each time the dialog appears, so it shows the
 * row begun just before, and masks the password again.
 */
#include "admin/UserTemp.h"

#include "data/AccountDatasets.h"
#include "ui/FieldBinder.h"
#include "ui/WidthLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kiv {

Tf_UserTemp::Tf_UserTemp(AccountDatasets& dm, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_UserTemp"));
    setWindowTitle(QStringLiteral("Credentials"));

    // The widths of USERADMIN's columns.
    edtUserName = new QLineEdit(this);
    // This allows 10 characters for the login name and the password, and 60 for the name.
    limitToWidth(edtUserName, 10);
    edtPassword = new QLineEdit(this);
    limitToWidth(edtPassword, 10);
    edtPassword->setEchoMode(QLineEdit::Password);
    btnShowPassword = new QToolButton(this);
    btnShowPassword->setText(QStringLiteral("..."));
    btnShowPassword->setToolTip(QStringLiteral("Show or hide the password"));
    connect(btnShowPassword, &QToolButton::clicked, this, &Tf_UserTemp::btnShowPasswordClick);
    edtName = new QLineEdit(this);
    limitToWidth(edtName, 60);
    cboPhysician = new QComboBox(this);
    chkPostRecord = new QCheckBox(QStringLiteral("Post Record"), this);
    chkPharmacyAccess = new QCheckBox(QStringLiteral("Pharmacy Access"), this);
    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    // With autoDefault off, none of the buttons becomes the default, so Enter in a field presses
    // neither of them.
    for (QPushButton* button : {btnClose, btnSave})
        button->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSave, &QPushButton::clicked, this, &Tf_UserTemp::btnSaveClick);

    binder_ = new FieldBinder(*dm.qry_User, this);
    // The login name and the name are bound in upper case. The password keeps its case as typed.
    binder_->bindText(edtUserName, QStringLiteral("LOGINNAME"), FieldBinder::CharCase::Upper);
    binder_->bindText(edtPassword, QStringLiteral("LOGINPASSWORD"));
    binder_->bindText(edtName, QStringLiteral("NAME"), FieldBinder::CharCase::Upper);
    // The chosen physician's ID is stored in PFID, and the box shows NAME.
    binder_->bindLookup(cboPhysician, QStringLiteral("PFID"), *dm.brw_Physicians,
                        QStringLiteral("ID"), QStringLiteral("NAME"));
    // The "Post Record" box writes the UNPOSTKIV flag.
    binder_->bindFlag(chkPostRecord, QStringLiteral("UNPOSTKIV"));
    binder_->bindFlag(chkPharmacyAccess, QStringLiteral("PHARMACYACCESS"));

    auto* password = new QHBoxLayout;
    password->addWidget(edtPassword);
    password->addWidget(btnShowPassword);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Username :"), edtUserName);
    fields->addRow(QStringLiteral("Password  :"), password);
    fields->addRow(QStringLiteral("Name        :"), edtName);
    fields->addRow(QStringLiteral("Physician :"), cboPhysician);
    fields->addRow(chkPostRecord);
    fields->addRow(chkPharmacyAccess);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnSave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for about 45 average characters.
    edtName->setMinimumWidth(fontMetrics().averageCharWidth() * 45);
}

bool Tf_UserTemp::editRow(std::function<bool()> save)
{
    // Each call replaces the callback, so Save always runs the latest one.
    save_ = std::move(save);
    return exec() == QDialog::Accepted;
}

void Tf_UserTemp::btnSaveClick()
{
    // When the callback returns false, the dialog stays open with everything typed.
    if (save_())
        accept();
}

// Every account opens with its password masked.
void Tf_UserTemp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Refreshing after the base event makes the widgets load whichever row was begun before this
    // showing.
    binder_->refresh();
    edtPassword->setEchoMode(QLineEdit::Password);
    edtUserName->setFocus();
}

void Tf_UserTemp::btnShowPasswordClick()
{
    edtPassword->setEchoMode(edtPassword->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                            : QLineEdit::Password);
}

} // namespace kiv
