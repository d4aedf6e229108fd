#include "ui/TimeEdit.h"

#include <QKeyEvent>

namespace kiv {

TimeEdit::TimeEdit(QWidget* parent)
    : QTimeEdit(parent) {
    setDisplayFormat(QStringLiteral("hh:mm AP"));
}

// A null time shows as the special text at the earliest time (FieldBinder).
bool TimeEdit::isNull() const {
    return !specialValueText().isEmpty() && time() == minimumTime();
}

void TimeEdit::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (isNull() && text.size() == 1 && text.at(0).isDigit()) {
        // The box holds a time from now on, 12:00 AM until the typing changes it.
        setSpecialValueText(QString());
        emit timeChanged(time());
        setSelectedSection(HourSection);
    }
    QTimeEdit::keyPressEvent(event);
}

} // namespace kiv
