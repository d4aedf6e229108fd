#pragma once

#include <QValidator>

class QLineEdit;

namespace kiv {

// A box takes no more than `width` UTF-16 units, as its column holds: what a
// paste or typing brings beyond is left out, never half of a character, and
// the note under the box says so.
void limitToWidth(QLineEdit* edit, int width);

// Cuts what the user's last edit of `edit` (from `before` to `typed`) brought
// beyond `width`, and says so under the box; returns the text kept.
QString keepEditWithin(QLineEdit* edit, const QString& before, const QString& typed, int width);

// Drops a half of a character (a lone surrogate) from what is typed or
// pasted: no server can store it.
class WholeCharactersValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
    // Drops the halves of `input`, the cursor `position` moving with its text.
    static void keepWhole(QString& input, int& position);
};

} // namespace kiv
