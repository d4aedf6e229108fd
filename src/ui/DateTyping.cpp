/*
 * Splits a display format into year, month and day fields with their positions and widths, then
 * reads typed text against them. type keeps a character only if groups can still split the whole
 * text into fields from the first one on, and complete and date run groups again on that text. A
 * format with any other letter, or with other than three fields, leaves fields_ empty.
 */
#include "ui/DateTyping.h"

namespace kiv {

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
           c == QLatin1Char(' ');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

DateTyping::DateTyping(const QString& displayFormat) {
    const struct {
        QLatin1String pattern;
        Kind kind;
    } known[] = {
        {QLatin1String("yyyy"), Kind::Year},
        {QLatin1String("MM"), Kind::Month},
        {QLatin1String("dd"), Kind::Day},
    };
    QList<Field> fields;
    // For "MM/dd/yyyy" this gives Month at 0 width 2, Day at 3 width 2 and Year at 6 width 4;
    // separators are skipped.
    for (int i = 0; i < displayFormat.size();) {
        bool matched = false;
        for (const auto& [pattern, kind] : known) {
            if (QStringView(displayFormat).mid(i).startsWith(pattern)) {
                fields.append({kind, i, int(pattern.size())});
                i += int(pattern.size());
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        // Any other letter is a field of another kind, or of another width.
        if (displayFormat.at(i).isLetter())
            return;
        ++i;
    }
    if (fields.size() == 3)
        fields_ = fields;
}

int DateTyping::fieldAt(int position) const {
    for (int i = 0; i < fields_.size(); ++i) {
        // For "MM/dd/yyyy" position 2, the slash, gives field 1 because 2 < 3 + 2.
        if (position < fields_.at(i).start + fields_.at(i).width)
            return i;
    }
    return int(fields_.size()) - 1;
}

void DateTyping::begin(int field) {
    first_ = field;
    text_.clear();
}

std::optional<QStringList> DateTyping::groups(const QString& text) const {
    QStringList groups;
    // "12012026" from field 0: "12" fills Month, so the next '0' opens Day, "01" fills it, then
    // "2026" goes to Year; "1/5/2026" closes each short field with its separator.
    bool closed = true; // the next digit starts a new field
    for (const QChar c : text) {
        if (isDigit(c)) {
            if (!closed && groups.last().size() == fields_.at(first_ + groups.size() - 1).width)
                closed = true;
            if (closed) {
                // A digit beyond the last field is refused, as a fifth year digit would be.
                if (first_ + groups.size() >= fields_.size())
                    return std::nullopt;
                groups.append(QString());
                closed = false;
            }
            groups.last() += c;
        } else if (isSeparator(c)) {
            // A separator with no digit before it, or after the last field, cannot be typed.
            if (closed || first_ + groups.size() >= fields_.size())
                return std::nullopt;
            closed = true;
        } else {
            return std::nullopt;
        }
    }
    return groups;
}

bool DateTyping::type(QChar c) {
    if (!groups(text_ + c))
        return false;
    text_ += c;
    return true;
}

void DateTyping::erase() {
    text_.chop(1);
}

bool DateTyping::complete() const {
    const std::optional<QStringList> typed = groups(text_);
    // "1/5/2026" from field 0 becomes complete with its final '6'.
    return typed && !typed->isEmpty() && first_ + typed->size() == fields_.size() &&
           typed->last().size() == fields_.last().width;
}

std::optional<QDate> DateTyping::date(const QDate& base) const {
    const std::optional<QStringList> typed = groups(text_);
    if (!typed || typed->isEmpty())
        return std::nullopt;
    // Without a base, only text reaching every field from the first one can make a date.
    const bool allTyped = first_ == 0 && typed->size() == fields_.size();
    if (!base.isValid() && !allTyped)
        return std::nullopt;
    int year = base.year();
    int month = base.month();
    int day = base.day();
    for (int i = 0; i < typed->size(); ++i) {
        const Field& field = fields_.at(first_ + i);
        const QString& digits = typed->at(i);
        switch (field.kind) {
        case Kind::Year:
            // A year must have all its digits, so "26" is not read as any year; months and days
            // may have one digit.
            if (digits.size() != field.width)
                return std::nullopt;
            year = digits.toInt();
            break;
        case Kind::Month:
            month = digits.toInt();
            break;
        case Kind::Day:
            day = digits.toInt();
            break;
        }
    }
    // QDate rejects month 0 or 13 and days a month lacks, such as 2026-02-30.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace kiv
