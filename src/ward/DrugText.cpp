#include "ward/DrugText.h"

#include "data/WholeCharacters.h"

#include <cmath>

namespace kiv::drugs {

namespace {

const QString dateGeneratedFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");
const QString plural = QStringLiteral("(s)");

} // namespace

qint64 roundHalfEven(double value) {
    // nearbyint follows the default rounding mode, which is to nearest-even.
    return qint64(std::nearbyint(value));
}

QString cleanName(const QString& name) {
    QString clean = name;
    clean.replace(QLatin1Char('&'), QStringLiteral(" AND "));
    for (const QChar c : {QLatin1Char('<'), QLatin1Char('"'), QLatin1Char('\'')})
        clean.replace(c, QLatin1Char(' '));
    return clean;
}

QString fitDosage(const QString& dosage, bool* cut) {
    QString fitted = dosage;
    if (fitted.size() > dosageWidth && fitted.endsWith(plural))
        fitted.chop(plural.size());
    if (fitted.size() > dosageWidth) {
        // At the last whole word that fits; one word longer than the column
        // can only be cut, and then never through a character.
        const qsizetype blank = fitted.lastIndexOf(QLatin1Char(' '), dosageWidth);
        fitted = blank > 0 ? fitted.left(blank) : text::leftWhole(fitted, dosageWidth);
        while (fitted.endsWith(QLatin1Char(' ')))
            fitted.chop(1);
    }
    if (cut)
        *cut = fitted != dosage;
    return fitted;
}

QString dateGeneratedText(const QDateTime& time) {
    return time.isValid() ? time.toString(dateGeneratedFormat) : QString();
}

QDateTime dateGeneratedTime(const QString& text) {
    return text.trimmed().isEmpty() ? QDateTime()
                                    : QDateTime::fromString(text, dateGeneratedFormat);
}

QString lastGenerationText(const QDateTime& time) {
    return QStringLiteral("Last Date and Time of Generation: ") +
           time.toString(QStringLiteral("MM/dd/yyyy hh:mm AP"));
}

} // namespace kiv::drugs
