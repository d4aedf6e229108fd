#pragma once

#include <QValidator>

class QLineEdit;

namespace kiv {

// A box takes no more than `width` UTF-16 units, as its column holds. Qt's
// own cut of a longer paste may split a character outside the basic plane;
// the half it leaves is dropped (see WholeCharactersValidator).
void limitToWidth(QLineEdit* edit, int width);

// Drops a half of a character (a lone surrogate) from what is typed, pasted
// or left by the box's cut: no server can store it.
class WholeCharactersValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
    // Drops the halves of `input`, the cursor `position` moving with its text.
    static void keepWhole(QString& input, int& position);
};

} // namespace kiv
