#pragma once

#include "ui/DateTyping.h"

#include <QDateEdit>
#include <optional>

namespace kiv {

// The editor of every date field: "MM/dd/yyyy" with a calendar drop-down.
// A date is typed as people type it: digits typed over a selection, or from
// the start of the text, are taken as a whole date ("12/01/2026",
// "1/5/2026") from the field where the selection starts; the date is set
// once its year is complete, or on Enter or on leaving the field. A text
// that is no date stays for correcting while the field has the focus;
// Escape gives back the date as it was.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // Whether a date is being typed whole and not yet set.
    bool isTyping() const { return typing_.has_value(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool startsWholeDate(const QKeyEvent* event) const;
    void begin();
    void typeKey(QKeyEvent* event);
    void showTyped();
    void showText(const QString& text);
    bool finish();
    void abandon();
    bool isNull() const;

    std::optional<DateTyping> typing_;
    QString shownBefore_;
};

} // namespace kiv
