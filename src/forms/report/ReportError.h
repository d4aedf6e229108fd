#pragma once

#include <QString>
#include <stdexcept>

namespace kiv {

// A printout that cannot be produced: an unwritable file, a missing font or
// background image, a template naming a field its dataset does not have.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text)
        : std::runtime_error(text.toStdString())
        , text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

} // namespace kiv
