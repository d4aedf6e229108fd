/*
 * Dialog that gathers an admission number, the optional eClaims claim and transmittal ids, a file
 * name and an encryption choice, and hands them to Cf4Export in one run. The config readers and
 * the user name come in as functions and are called at every export, so a change between clicks is
 * picked up. Each click builds a fresh Cf4Export with today's date, and the outcome picks the
 * message: written with any notes, refused, or failed.
 */
#include "claims/ECF4Export.h"

#include "claims/AttachmentEncryption.h"
#include "claims/Cf4Export.h"
#include "data/Clock.h"
#include "data/DataModule.h"
#include "ui/Messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <optional>

namespace kiv {

Tf_ECF4Export::Tf_ECF4Export(Tdm_1& dm, Messages& messages, const Clock& clock,
                             std::function<QString()> certificationId,
                             std::function<QString()> userName,
                             std::function<AttachmentSettings()> attachmentSettings,
                             QWidget* parent)
    : QDialog(parent)
    , dm_(dm)
    , messages_(messages)
    , clock_(clock)
    , certificationId_(std::move(certificationId))
    , userName_(std::move(userName))
    , attachmentSettings_(std::move(attachmentSettings)) {
    setObjectName(QStringLiteral("f_ECF4Export"));
    setWindowTitle(QStringLiteral("Export CF4 (XML)"));
    edtAdmission = new QLineEdit(this);
    // Same digits-only rule as the readiness check; an empty box parses to 0 and is left for the
    // exporter to judge.
    edtAdmission->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,15}")), this));
    edtClaim = new QLineEdit(this);
    edtTransmittal = new QLineEdit(this);
    for (QLineEdit* id : {edtClaim, edtTransmittal})
        id->setMaxLength(Cf4Export::idWidth);
    edtFile = new QLineEdit(this);
    btnBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(edtFile, 1);
    fileRow->addWidget(btnBrowse);
    chkEncrypt = new QCheckBox(
        QStringLiteral("E&ncrypt for eClaims (also writes the .enc attachment)"), this);

    auto* buttons = new QDialogButtonBox(this);
    btnExport = buttons->addButton(QStringLiteral("&Export"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close);
    // Only Close ends the dialog: Export is wired to its own click handler, not to accept, so the
    // dialog stays open after an export.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnExport, &QPushButton::clicked, this, &Tf_ECF4Export::btnExportClick);
    connect(btnBrowse, &QPushButton::clicked, this, &Tf_ECF4Export::btnBrowseClick);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Hospital record no.:"), edtAdmission);
    form->addRow(QStringLiteral("&Claim ID (eClaims):"), edtClaim);
    form->addRow(QStringLiteral("&Transmittal ID (eClaims):"), edtTransmittal);
    // A label of a row of several controls needs its buddy named.
    auto* fileLabel = new QLabel(QStringLiteral("&File:"), this);
    fileLabel->setBuddy(edtFile);
    form->addRow(fileLabel, fileRow);
    // An empty label puts the check box in the field column, under the other controls.
    form->addRow(QString(), chkEncrypt);
    form->addRow(buttons);
}

void Tf_ECF4Export::start(AdmissionId admission) {
    // An invalid id leaves whatever the box already holds.
    if (admission.isValid())
        edtAdmission->setText(QString::number(admission.value()));
}

void Tf_ECF4Export::btnBrowseClick() {
    const QString file = QFileDialog::getSaveFileName(this, windowTitle(), edtFile->text(),
                                                      QStringLiteral("CF4 XML (*.xml)"));
    // Cancelling returns an empty name, which keeps the file already typed.
    if (!file.isEmpty())
        edtFile->setText(file);
}

// The dialog stays open with what was typed, whatever the outcome.
void Tf_ECF4Export::btnExportClick() {
    // Certification id, user name and date are read at each click.
    const Cf4Export exporter(dm_.database(), certificationId_(), userName_(), clock_.now().date());
    const QString file = edtFile->text().trimmed();
    std::optional<AttachmentEncryption> encryption;
    // Built only when asked for, with the settings and the current time; the exporter gets a null
    // pointer otherwise.
    if (chkEncrypt->isChecked())
        encryption.emplace(attachmentSettings_(), clock_.now());
    const Cf4Export::Result result =
        exporter.run({AdmissionId(edtAdmission->text().toLongLong()), file, edtClaim->text(),
                      edtTransmittal->text(), encryption ? &*encryption : nullptr});
    switch (result.outcome) {
    case Cf4Export::Result::Outcome::Written: {
        // The attachment's name is derived from the file name, so the message shows both files.
        QString text = encryption ? QStringLiteral("CF4 written to %1 and encrypted to %2")
                                        .arg(file, AttachmentEncryption::encryptedName(file))
                                  : QStringLiteral("CF4 written to %1").arg(file);
        // Notes never stop the export; each is added on its own line under the message.
        for (const Cf4Finding& note : result.notes)
            text += QLatin1Char('\n') + note.line();
        messages_.information(this, text);
        break;
    }
    // A refusal is a warning and a failure an error, both with the exporter's text.
    case Cf4Export::Result::Outcome::Refused:
        messages_.warning(this, result.text);
        break;
    case Cf4Export::Result::Outcome::Failed:
        messages_.error(this, result.text);
        break;
    }
}

} // namespace kiv
