#pragma once

#include <QValidator>

namespace kiv {

// Turns what is typed or pasted into capitals as it arrives, as the hospital
// keeps names and codes. Only letters whose capital is one character long
// change, so the text keeps its length and the cursor stays where the user
// typed: "straße" becomes "STRAßE". Halves of characters are dropped, as
// WholeCharactersValidator does.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;

    static QString toUpper(const QString& text);
};

} // namespace kiv
