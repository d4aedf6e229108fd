#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kiv {

// A date typed whole, as people type it ("12/01/2026", "1/5/2026",
// "12012026"), over a date field from one of its fields on: digits fill the
// fields of the display format in turn, a separator or a full field moves to
// the next, and fields not reached keep the value they had.
class DateTyping {
public:
    // Formats of two-digit months and days and four-digit years in any order
    // ("MM/dd/yyyy"); the shown text then has the same layout as the format.
    explicit DateTyping(const QString& displayFormat);
    bool supported() const { return !fields_.isEmpty(); }

    // The field, counted in the order of the format, that a position in the
    // shown text belongs to; a separator belongs to the field after it.
    int fieldAt(int position) const;
    // Where in the shown text a field starts.
    int fieldStart(int field) const { return fields_.at(field).start; }

    // Starts typing at `field`, with nothing typed yet.
    void begin(int field);
    int firstField() const { return first_; }
    // Adds a typed character; false, and nothing added, when it does not fit:
    // not a digit or separator, a separator with no digits before it, or
    // more than the fields from the first one on can take.
    bool type(QChar c);
    // Takes back the last character typed.
    void erase();
    const QString& text() const { return text_; }
    bool isEmpty() const { return text_.isEmpty(); }
    // The last field of the format has all its digits.
    bool complete() const;

    // The date typed, the fields not reached taken from `base`; nothing when
    // that is no date (a month 13, the 30th of February, a year of fewer than
    // four digits, or fields left open with no `base`).
    std::optional<QDate> date(const QDate& base) const;

private:
    enum class Kind { Month, Day, Year };
    struct Field {
        Kind kind;
        int start;
        int width;
    };
    // The digits of each field reached, or nothing when `text` cannot be typed.
    std::optional<QStringList> groups(const QString& text) const;

    QList<Field> fields_;
    int first_ = 0;
    QString text_;
};

} // namespace kiv
