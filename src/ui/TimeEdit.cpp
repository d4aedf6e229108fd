#include "ui/TimeEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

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
    if (deletesWholeText(event)) {
        empty();
        return;
    }
    const QString text = event->text();
    if (isNull() && text.size() == 1 && text.at(0).isDigit()) {
        // The box holds a time from now on, 12:00 AM until the typing changes it.
        setSpecialValueText(QString());
        emit timeChanged(time());
        setSelectedSection(HourSection);
    }
    QTimeEdit::keyPressEvent(event);
}

bool TimeEdit::deletesWholeText(const QKeyEvent* event) const {
    const bool deleting = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    return deleting && !isNull() && lineEdit()->hasSelectedText() &&
           lineEdit()->selectedText() == lineEdit()->text();
}

// Empty is the special text at the earliest time, as FieldBinder shows a null.
void TimeEdit::empty() {
    setSpecialValueText(QStringLiteral(" "));
    if (time() == minimumTime())
        emit timeChanged(time());
    else
        setTime(minimumTime());
}

} // namespace kiv
