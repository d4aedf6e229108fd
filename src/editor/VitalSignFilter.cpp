#include "editor/VitalSignFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kiv {

VitalSignFilter::VitalSignFilter(QObject* parent)
    : QObject(parent) {}

void VitalSignFilter::watch(QLineEdit* field) {
    field->installEventFilter(this);
}

bool VitalSignFilter::DisAllowChars(QLineEdit* field, QChar key) {
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
        return false;
    if (key != QLatin1Char('.'))
        return true;
    const QString text = field->text().trimmed();
    if (text.isEmpty()) {
        // Emptied as an edit, so that the row hears of it too.
        field->selectAll();
        field->del();
        return true;
    }
    return text.contains(QLatin1Char('.'));
}

bool VitalSignFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Backspace, Enter and the control keys type no printable character.
    if (text.size() != 1 || !text.at(0).isPrint())
        return QObject::eventFilter(watched, event);
    return DisAllowChars(static_cast<QLineEdit*>(watched), text.at(0));
}

} // namespace kiv
