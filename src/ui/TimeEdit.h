#pragma once

#include <QTimeEdit>

namespace kiv {

// The editor of a time of day on the 12-hour clock ("hh:mm AP"). A null time
// (FieldBinder's) shows as an empty box; a digit typed into it starts the
// time at 12:00 AM and types over its hour, so a time is typed as people
// type it ("0945PM" is 09:45 PM). Deleting the whole text (Ctrl+A, then
// Delete or Backspace) empties the box again, so that a time typed into the
// wrong box can be taken back.
class TimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);

    // Whether the box shows no time.
    bool isNull() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool deletesWholeText(const QKeyEvent* event) const;
    void empty();
};

} // namespace kiv
