#pragma once

#include "ui/DateTyping.h"

#include <QDateEdit>
#include <optional>

namespace kiv {

// The editor of every date field: "MM/dd/yyyy" with a calendar drop-down
// (Alt+Down). A date is typed as people type it: digits typed over a
// selection, or from the start of the text, are taken as a whole date
// ("12/01/2026", "1/5/2026") from the field where the selection starts; the
// date is set once its year is complete, or on Enter, Tab or leaving the
// field. One Tab leaves the field. A text that is no date, or a year outside
// 1900 to next year, is refused with a note under the field and stays for
// correcting; Escape gives back the date as it was. A field that may be
// empty (FieldBinder's null) is emptied by deleting its text.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    static constexpr int firstYear = 1900;

    // Whether a date is being typed whole and not yet set.
    bool isTyping() const { return typing_.has_value(); }
    // The note shown for the last text refused; empty when none is shown.
    QString refusal() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool startsWholeDate(const QKeyEvent* event) const;
    void begin();
    void beginDeleting(const QKeyEvent* event);
    void typeKey(QKeyEvent* event);
    void emptyIfCleared();
    void showTyped();
    void showText(const QString& text);
    bool finish();
    bool refuse(const QString& text);
    void hideNote();
    void abandon();
    void openCalendar();
    bool isNull() const;
    bool mayBeEmpty() const;

    std::optional<DateTyping> typing_;
    QString shownBefore_;
};

} // namespace kiv
