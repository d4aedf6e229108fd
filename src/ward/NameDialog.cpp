/*
 * Builds the one-line name dialog used for new frequencies and routes, and runs it modally through
 * ask. limitToWidth applies maxLength to the box. CharCase::Upper adds an UpperCaseValidator. Save
 * is the default button, so Enter accepts the dialog.
 */
#include "ward/NameDialog.h"

#include "ui/UpperCaseValidator.h"
#include "ui/WidthLimit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

NameDialog::NameDialog(const QString& caption, CharCase charCase, int maxLength, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(caption);
    edtName = new QLineEdit(this);
    limitToWidth(edtName, maxLength);
    if (charCase == CharCase::Upper)
        edtName->setValidator(new UpperCaseValidator(edtName));
    btnSave = new QPushButton(QStringLiteral("&Save"), this);
    btnSave->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    connect(btnSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(QStringLiteral("Description:"), this));
    field->addWidget(edtName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);
    setFixedWidth(360);
}

std::optional<QString> NameDialog::ask(const std::optional<QString>& keptText) {
    // A nullopt kept text clears whatever the previous ask left in the box.
    edtName->setText(keptText.value_or(QString()));
    edtName->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is returned as typed, possibly empty; ask itself checks nothing.
    return edtName->text();
}

} // namespace kiv
