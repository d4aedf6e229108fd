#include "ui/DateEdit.h"

#include "ui/FieldNote.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QValidator>

namespace kiv {

namespace {

// The day before the first date that may be typed: FieldBinder's null.
const QDate nullDate(DateEdit::firstYear - 1, 12, 31);

int lastYear() {
    return QDate::currentDate().year() + 1;
}

} // namespace

DateEdit::DateEdit(QWidget* parent)
    : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setCalendarPopup(true);
    setDateRange(nullDate, QDate(lastYear(), 12, 31));
    // A date set from elsewhere (the next row shown) ends any typing; the
    // spin box then shows that date.
    connect(this, &QDateEdit::dateChanged, this, [this] { typing_.reset(); });
}

QString DateEdit::refusal() const {
    const auto* note = findChild<FieldNote*>(QString(), Qt::FindDirectChildrenOnly);
    return note ? note->shown() : QString();
}

// The note goes when the user is back at the field.
void DateEdit::hideNote() {
    if (auto* note = findChild<FieldNote*>(QString(), Qt::FindDirectChildrenOnly))
        note->hide();
}

// A null date shows as the special text at the minimum date (FieldBinder).
bool DateEdit::isNull() const {
    return mayBeEmpty() && date() == minimumDate();
}

bool DateEdit::mayBeEmpty() const {
    return !specialValueText().isEmpty();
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

// Deleting works on the date typed whole, never on the spin box's sections:
// a selection goes from its first field on, else what stands before the
// cursor is taken as typed and loses a character.
void DateEdit::beginDeleting(const QKeyEvent* event) {
    const QString before = lineEdit()->text().left(lineEdit()->cursorPosition());
    const bool selected = lineEdit()->hasSelectedText();
    begin();
    if (!typing_ || selected || isNull())
        return;
    typing_->begin(0);
    for (const QChar c : before)
        typing_->type(c);
    if (event->key() == Qt::Key_Backspace)
        typing_->erase();
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    hideNote();
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Down && modifiers == Qt::AltModifier) {
        openCalendar();
        return;
    }
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        focusNextPrevChild(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return;
    }
    if (!typing_ && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        beginDeleting(event);
        if (typing_) {
            showTyped();
            emptyIfCleared();
        }
        return;
    }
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
        emptyIfCleared();
        return;
    case Qt::Key_Escape:
        abandon();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (finish())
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
        if (typing_->complete())
            finish();
        return;
    }
    // Any other key (arrows, Page Up) works on the date once it is set.
    if (!finish())
        abandon();
    QDateEdit::keyPressEvent(event);
}

// A field that may be empty is empty as soon as its whole text is deleted,
// for the rules that look at it before it is left.
void DateEdit::emptyIfCleared() {
    if (typing_->isEmpty() && typing_->firstField() == 0 && mayBeEmpty())
        finish();
}

// Tab leaves the field at once, not field by field; a refused text keeps it.
bool DateEdit::focusNextPrevChild(bool next) {
    if (typing_ && !finish())
        return true;
    return QWidget::focusNextPrevChild(next);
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

// Sets the date typed; false, with the text left for correcting and the
// note shown, when it is no date or out of range. An emptied field is null
// where it may be; fields not reached keep their values.
bool DateEdit::finish() {
    QDate typed;
    if (typing_->isEmpty() && typing_->firstField() == 0) {
        if (!mayBeEmpty())
            return refuse(QStringLiteral("Type a date."));
        typed = minimumDate();
    } else if (typing_->isEmpty()) {
        typed = date();
    } else {
        const std::optional<QDate> date = typing_->date(isNull() ? QDate() : this->date());
        if (!date)
            return refuse(QStringLiteral("No such date: %1").arg(lineEdit()->text()));
        if (date->year() < firstYear || *date > maximumDate())
            return refuse(QStringLiteral("The year must be from %1 to %2.")
                              .arg(firstYear)
                              .arg(maximumDate().year()));
        typed = *date;
    }
    abandon();
    setDate(typed);
    // After the date, as after typing it.
    lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
    return true;
}

bool DateEdit::refuse(const QString& text) {
    FieldNote::of(this)->say(text);
    return false;
}

// Back to the date as it was, shown as it was.
void DateEdit::abandon() {
    typing_.reset();
    showText(shownBefore_);
    lineEdit()->setCursorPosition(int(shownBefore_.size()));
}

// The drop-down opens as a click on its arrow opens it; the date changes
// only when one is picked.
void DateEdit::openCalendar() {
    if (typing_ && !finish())
        return;
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect button =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF arrow = button.center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

void DateEdit::focusInEvent(QFocusEvent* event) {
    hideNote();
    QDateEdit::focusInEvent(event);
}

// Leaving by the mouse cannot be refused: the date stays as it was, and the
// note says why.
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
