/*
 * Keeps a set of editors in step with the current row of one Dataset, in both directions. Each
 * bind method connects the editor's user signal to write(), which puts the value into the row. It
 * also registers a show closure in shows_ that copies the row's value into the editor. refresh()
 * runs every show when the dataset resets, moves to another row or changes the current row;
 * showing_ stays true meanwhile, so signals the editors raise for those programmatic changes do
 * not write back. A show holds its editor through QPointer and does nothing once the editor is
 * gone.
 */
#include "ui/FieldBinder.h"

#include "data/Dataset.h"
#include "data/WholeCharacters.h"
#include "ui/FieldNote.h"
#include "ui/UpperCaseValidator.h"
#include "ui/WidthLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QPointer>
#include <QScopedValueRollback>

namespace kiv {

namespace {

// Keys arrive as whatever integer type the driver reads; compare by value.
bool sameKey(const QVariant& a, const QVariant& b)
{
    // Null never matches, even another null, so a null key selects no item. The number 5 read as
    // two different integer types still matches through the text "5".
    return !a.isNull() && !b.isNull() && (a == b || a.toString() == b.toString());
}

} // namespace

FieldBinder::FieldBinder(Dataset& dataset, QObject* parent) : QObject(parent), dataset_(dataset)
{
    connect(&dataset_, &Dataset::reset, this, &FieldBinder::refresh);
    connect(&dataset_, &Dataset::currentChanged, this, &FieldBinder::refresh);
    // Changes to other rows leave the editors alone; only a change to the row on show refreshes
    // them.
    connect(&dataset_, &Dataset::rowChanged, this, [this](int row) {
        if (row == dataset_.currentRow())
            refresh();
    });
}

void FieldBinder::refresh()
{
    // The rollback puts back showing_'s earlier value when the loop ends, so a refresh nested
    // inside another keeps writes blocked until the outer one finishes.
    QScopedValueRollback guard(showing_, true);
    for (const auto& show : shows_)
        show();
}

void FieldBinder::addShow(std::function<void()> show)
{
    shows_.push_back(std::move(show));
    QScopedValueRollback guard(showing_, true);
    // Runs the new show once at once, so an editor shows the current row from the moment it is
    // bound, with writes blocked as in refresh().
    shows_.back()();
}

QVariant FieldBinder::current(const QString& field) const
{
    // A field the dataset lacks reads as null, which every show turns into an empty editor.
    return dataset_.hasField(field) ? dataset_.value(field) : QVariant();
}

void FieldBinder::write(const QString& field, const QVariant& value)
{
    // Drops values that arrive while a show runs, and any value when there is no current row
    // (currentRow() below 0).
    if (showing_ || dataset_.currentRow() < 0)
        return;
    // Puts a browsing dataset into edit mode before the value goes in, so setValue always writes
    // into a row under edit.
    if (!dataset_.isEditing())
        dataset_.edit();
    dataset_.setValue(field, value);
}

void FieldBinder::bindText(QLineEdit* edit, const QString& field, CharCase charCase)
{
    if (charCase == CharCase::Upper)
        edit->setValidator(new UpperCaseValidator(edit));
    // textEdited fires only for the user's typing, not for setText, so the show below never causes
    // a write. The typed text is cut to the column's width before it is written.
    connect(edit, &QLineEdit::textEdited, this,
            [this, field, edit](const QString& text) { write(field, fitted(edit, field, text)); });
    addShow([this, field, edit = QPointer(edit)] {
        if (!edit)
            return;
        const QString text = current(field).toString();
        // Setting the text only when it differs keeps the cursor where it is while the user types
        // into the same row.
        if (edit->text() != text)
            edit->setText(text);
    });
}

// The box takes no more than its column holds: what goes beyond is left out
// of what was just typed or pasted, and the note under the box says so.
QString FieldBinder::fitted(QLineEdit* edit, const QString& field, const QString& text)
{
    // The field's current value serves as the text before the edit, so only what differs from it
    // is cut to the column's width.
    return keepEditWithin(edit, current(field).toString(), text, dataset_.fieldWidth(field));
}

void FieldBinder::bindMemo(QPlainTextEdit* edit, const QString& field, CharCase charCase)
{
    connect(edit, &QPlainTextEdit::textChanged, this, [this, field, edit, charCase] {
        // The memo takes no more than its column holds: what goes beyond is
        // dropped from the end as it is typed or pasted.
        const int width = dataset_.fieldWidth(field);
        // characterCount() counts one more than the plain text, for the closing paragraph
        // separator. With width 10 and 12 typed characters it returns 13; 12 > 10, so everything
        // from the position wholeCut gives for 10 to the end is removed.
        if (width > 0 && edit->document()->characterCount() - 1 > width) {
            QTextCursor cursor(edit->document());
            cursor.setPosition(int(text::wholeCut(edit->toPlainText(), width)));
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            FieldNote::of(edit)->say(cutNote(width));
            return; // removing the excess reports the change again
        }
        if (charCase == CharCase::Upper) {
            const QString text = edit->toPlainText();
            const QString upper = UpperCaseValidator::toUpper(text);
            if (upper != text) {
                // Capitals keep the text's length, so the cursor stays put.
                const int position = edit->textCursor().position();
                edit->setPlainText(upper); // reports the change again
                QTextCursor cursor = edit->textCursor();
                cursor.setPosition(position);
                edit->setTextCursor(cursor);
                return;
            }
        }
        // Reached only once the text is within the width and already in capitals, so the row never
        // holds the uncut or lower-case text.
        write(field, edit->toPlainText());
    });
    addShow([this, field, edit = QPointer(edit)] {
        const QString text = current(field).toString();
        if (edit && edit->toPlainText() != text)
            edit->setPlainText(text);
    });
}

void FieldBinder::bindNumber(QLineEdit* edit, const QString& field, int digits)
{
    // Only up to `digits` decimal digits pass. With digits 4 the box accepts "" up to "9999", with
    // no sign or separator.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), edit));
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        // An empty box writes null rather than 0.
        write(field, text.isEmpty() ? QVariant() : QVariant(text.toInt()));
    });
    addShow([this, field, edit = QPointer(edit)] {
        if (!edit)
            return;
        const QVariant value = current(field);
        // Null shows as an empty box; any other value shows as its whole number.
        const QString text = value.isNull() ? QString() : QString::number(value.toLongLong());
        if (edit->text() != text)
            edit->setText(text);
    });
}

void FieldBinder::bindFlag(QCheckBox* box, const QString& field)
{
    // clicked comes only from the user, so setChecked in the show does not write.
    connect(box, &QCheckBox::clicked, this, [this, field](bool ticked) {
        write(field, ticked ? QStringLiteral("Y") : QStringLiteral("N"));
    });
    addShow([this, field, box = QPointer(box)] {
        // Spaces around the value are ignored, so "Y " shows ticked; anything else, null included,
        // shows unticked.
        if (box)
            box->setChecked(current(field).toString().trimmed() == QLatin1String("Y"));
    });
}

void FieldBinder::bindLookup(QComboBox* box, const QString& field, Dataset& list,
                             const QString& keyField, const QString& listField)
{
    // A fixed list: only the keys filled in below can be chosen.
    box->setEditable(false);
    // Each item's text is the list row's listField and its data is the row's keyField, which the
    // show compares and activated writes.
    const auto fill = [box = QPointer(box), &list, keyField, listField] {
        if (!box)
            return;
        box->clear();
        // A closed list leaves the box empty.
        if (!list.isOpen())
            return;
        for (int row = 0; row < list.rowCount(); ++row)
            box->addItem(list.value(row, listField).toString(), list.value(row, keyField));
    };
    // After the items change, the old index may point at another key, so the current value is
    // looked up again.
    const auto reload = [this, fill] {
        fill();
        refresh();
    };
    connect(&list, &Dataset::reset, this, reload);
    connect(&list, &Dataset::rowChanged, this, reload);
    fill();
    // activated fires only for the user's choice, not for setCurrentIndex.
    connect(box, &QComboBox::activated, this,
            [this, field, box](int index) { write(field, box->itemData(index)); });
    addShow([this, field, box = QPointer(box)] {
        if (!box)
            return;
        const QVariant key = current(field);
        int found = -1;
        for (int i = 0; i < box->count() && found < 0; ++i)
            if (sameKey(box->itemData(i), key))
                found = i;
        // found stays -1 when no item matches; that shows the box empty without changing the
        // field.
        if (box->currentIndex() != found)
            box->setCurrentIndex(found);
    });
}

void FieldBinder::bindDate(QDateEdit* edit, const QString& field)
{
    // A single space as the special text makes the minimum date show as a blank box.
    if (edit->specialValueText().isEmpty())
        edit->setSpecialValueText(QStringLiteral(" "));
    connect(edit, &QDateEdit::dateChanged, this, [this, field, edit](const QDate& date) {
        // The minimum date stands for null: reaching it writes null instead of a date.
        write(field, date == edit->minimumDate() ? QVariant() : QVariant(date));
    });
    addShow([this, field, edit = QPointer(edit)] {
        if (!edit)
            return;
        const QVariant value = current(field);
        // Null is shown by moving to the minimum date, where the special text appears.
        const QDate date = value.isNull() ? edit->minimumDate() : value.toDate();
        if (edit->date() != date)
            edit->setDate(date);
    });
}

void FieldBinder::bindTime(QTimeEdit* edit, const QString& field)
{
    // The empty text stands for the earliest time only while the field is
    // null, so that a delivery at midnight still shows as 12:00 AM; a box
    // emptied by the user (TimeEdit) shows it again and stores null.
    connect(edit, &QTimeEdit::timeChanged, this, [this, field, edit](const QTime& time) {
        // Unlike the other editors this one needs the check here, because the lines below change
        // the special text before write() would drop the value.
        if (showing_)
            return;
        // Only the minimum time shown with a special text counts as empty; 12:00 AM picked in a
        // box that already shows a time stays a time.
        const bool emptied = !edit->specialValueText().isEmpty() && time == edit->minimumTime();
        if (!emptied)
            edit->setSpecialValueText(QString());
        write(field, emptied ? QVariant() : QVariant(time));
    });
    addShow([this, field, edit = QPointer(edit)] {
        if (!edit)
            return;
        const QVariant value = current(field);
        // The special text is put back for a null and taken off for any time, so a stored midnight
        // does not show as empty.
        edit->setSpecialValueText(value.isNull() ? QStringLiteral(" ") : QString());
        const QTime time = value.isNull() ? edit->minimumTime() : value.toTime();
        if (edit->time() != time)
            edit->setTime(time);
    });
}

void FieldBinder::bindChoice(QRadioButton* button, const QString& field, const QString& value)
{
    // Each button of a group writes its own value into the one shared field.
    connect(button, &QRadioButton::clicked, this, [this, field, value] { write(field, value); });
    addShow([this, field, value, button = QPointer(button)] {
        if (!button)
            return;
        const bool chosen = current(field).toString().trimmed() == value;
        // An exclusive button refuses to be cleared while it is the checked one.
        const bool exclusive = button->autoExclusive();
        // Exclusivity is lifted only for a button being unchecked, then put back.
        button->setAutoExclusive(exclusive && chosen);
        button->setChecked(chosen);
        button->setAutoExclusive(exclusive);
    });
}

} // namespace kiv
