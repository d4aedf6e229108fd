#include "ui/DateEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

namespace kiv {

DateEdit::DateEdit(QWidget* parent)
    : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setCalendarPopup(true);
    // A date set from elsewhere (the next row shown) ends any typing; the
    // spin box then shows that date.
    connect(this, &QDateEdit::dateChanged, this, [this] { typing_.reset(); });
}

// A null date shows as the special text at the minimum date (FieldBinder).
bool DateEdit::isNull() const {
    return !specialValueText().isEmpty() && date() == minimumDate();
}

bool DateEdit::startsWholeDate(const QKeyEvent* event) const {
    const QString text = event->text();
    if (text.size() != 1 || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('9'))
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return lineEdit()->hasSelectedText() || lineEdit()->cursorPosition() == 0 || isNull();
}

void DateEdit::begin() {
    DateTyping typing(displayFormat());
    if (!typing.supported())
        return;
    const int field = isNull() || !lineEdit()->hasSelectedText()
                          ? 0
                          : typing.fieldAt(lineEdit()->selectionStart());
    typing.begin(field);
    typing_ = typing;
    shownBefore_ = lineEdit()->text();
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (!typing_ && startsWholeDate(event))
        begin();
    if (!typing_) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    typeKey(event);
}

void DateEdit::typeKey(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace:
        typing_->erase();
        showTyped();
        return;
    case Qt::Key_Escape:
        abandon();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!finish()) {
            QApplication::beep();
            return;
        }
        QDateEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        if (!typing_->type(text.at(0))) {
            QApplication::beep();
            return;
        }
        showTyped();
        if (typing_->complete() && !finish())
            QApplication::beep();
        return;
    }
    // Any other key (arrows, Page Up) works on the date once it is set.
    if (!finish())
        abandon();
    QDateEdit::keyPressEvent(event);
}

// What was typed, after the fields before the one typing began at.
void DateEdit::showTyped() {
    const QString kept = shownBefore_.left(typing_->fieldStart(typing_->firstField()));
    showText(kept + typing_->text());
}

// Past the spin box's own validation, which would read the text as a date
// (and correct it) before it is one.
void DateEdit::showText(const QString& text) {
    const QValidator* validator = lineEdit()->validator();
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setValidator(nullptr);
    lineEdit()->setText(text);
    lineEdit()->setValidator(validator);
}

// Sets the date typed; false, with the text left for correcting, when it is
// no date within the editor's range. Nothing typed empties a field that may
// be empty, and otherwise keeps the date.
bool DateEdit::finish() {
    std::optional<QDate> typed;
    if (typing_->isEmpty())
        typed = specialValueText().isEmpty() ? date() : minimumDate();
    else
        typed = typing_->date(isNull() ? QDate() : date());
    if (!typed || *typed < minimumDate() || *typed > maximumDate())
        return false;
    abandon();
    setDate(*typed);
    // After the date, as after typing it.
    lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
    return true;
}

// Back to the date as it was, shown as it was.
void DateEdit::abandon() {
    typing_.reset();
    showText(shownBefore_);
    lineEdit()->setCursorPosition(int(shownBefore_.size()));
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    if (typing_ && !finish())
        abandon();
    QDateEdit::focusOutEvent(event);
}

// A click (the drop-down among others) or the wheel works on the date as set.
void DateEdit::mousePressEvent(QMouseEvent* event) {
    if (typing_ && !finish())
        abandon();
    QDateEdit::mousePressEvent(event);
}

void DateEdit::wheelEvent(QWheelEvent* event) {
    if (typing_ && !finish())
        abandon();
    QDateEdit::wheelEvent(event);
}

} // namespace kiv
