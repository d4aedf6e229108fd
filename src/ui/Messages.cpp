/*
 * Shows a modal QMessageBox whose icon and default caption come from the message kind, and blocks
 * until it is answered.
 */
#include "ui/Messages.h"

#include <QMessageBox>

namespace kiv {

namespace {

QString standardCaption(Messages::Kind kind)
{
    switch (kind) {
    case Messages::Kind::Information:
        return QStringLiteral("Information");
    case Messages::Kind::Warning:
        return QStringLiteral("Warning");
    case Messages::Kind::Confirmation:
        return QStringLiteral("Confirm");
    case Messages::Kind::Error:
        // Error leaves the switch, so it and any value outside the four kinds get the error
        // caption, as in iconOf.
        break;
    }
    return QStringLiteral("Error");
}

QMessageBox::Icon iconOf(Messages::Kind kind)
{
    switch (kind) {
    case Messages::Kind::Information:
        return QMessageBox::Information;
    case Messages::Kind::Warning:
        return QMessageBox::Warning;
    case Messages::Kind::Confirmation:
        return QMessageBox::Question;
    case Messages::Kind::Error:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

bool BoxMessages::show(Kind kind, QWidget* parent, const QString& title, const QString& text)
{
    // Only a confirmation has Yes and No, with No as the default button; the other kinds have Ok
    // alone and always return false.
    const bool question = kind == Kind::Confirmation;
    QMessageBox box(iconOf(kind), title.isEmpty() ? standardCaption(kind) : title, text,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    if (question)
        box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kiv
