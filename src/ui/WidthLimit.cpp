#include "ui/WidthLimit.h"

#include <QLineEdit>

namespace kiv {

void limitToWidth(QLineEdit* edit, int width) {
    edit->setMaxLength(width);
    if (!edit->validator())
        edit->setValidator(new WholeCharactersValidator(edit));
}

void WholeCharactersValidator::keepWhole(QString& input, int& position) {
    QString whole;
    whole.reserve(input.size());
    int cursor = position;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate()) {
            whole += c;
            whole += input.at(++i);
        } else if (c.isSurrogate()) {
            if (i < position)
                --cursor;
        } else {
            whole += c;
        }
    }
    input = whole;
    position = cursor;
}

QValidator::State WholeCharactersValidator::validate(QString& input, int& position) const {
    keepWhole(input, position);
    return Acceptable;
}

} // namespace kiv
