/*
 * The dialog that collects the remarks for an unposting. `ask` clears the box, runs the dialog
 * modally and returns the text only when it was accepted. "Unpost" first runs the same length
 * check as `Unposting`. Text that is too long brings up a warning, and the dialog stays open with
 * the text as typed. Empty text is not checked here.
 */
#include "admin/UnpostRemarks.h"

#include "admin/Unposting.h"
#include "ui/Messages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kiv {

Tf_UnpostRemarks::Tf_UnpostRemarks(Messages& messages, QWidget* parent)
    : QDialog(parent)
    , messages_(messages) {
    setObjectName(QStringLiteral("f_UnpostRemarks"));
    heading = new QLabel(QStringLiteral("Remarks to Unpost"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    mmoRemarks = new QPlainTextEdit(this);
    // Tab moves the focus on to the buttons instead of typing a tab into the remarks.
    mmoRemarks->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(this);
    btnUnpost = buttons->addButton(QStringLiteral("Unpost"), QDialogButtonBox::AcceptRole);
    btnClose = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    // Accepting goes through btnUnpostClick instead of straight to accept(), so that the length
    // check can keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &Tf_UnpostRemarks::btnUnpostClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(mmoRemarks, 1);
    layout->addWidget(buttons);
    setFixedSize(420, 260);
}

std::optional<QString> Tf_UnpostRemarks::ask(const QString& caption) {
    setWindowTitle(caption);
    // Each call starts from an empty box, so remarks from an earlier ask never come back.
    mmoRemarks->clear();
    mmoRemarks->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return mmoRemarks->toPlainText();
}

// Empty remarks close the dialog and are refused by the unposting itself.
void Tf_UnpostRemarks::btnUnpostClick() {
    // For example, 501 characters bring up the refusal and keep the dialog open, while 500
    // characters close it.
    if (const std::optional<QString> refusal =
            Unposting::lengthRefusal(mmoRemarks->toPlainText())) {
        messages_.warning(this, *refusal);
        mmoRemarks->setFocus();
        return;
    }
    accept();
}

} // namespace kiv
