#include "ui/WidthLimit.h"

#include "ui/FieldNote.h"
#include "ui/TextCut.h"

#include <QLineEdit>

namespace kiv {

namespace {

// The box's text now and before its last change, whoever made it: an edit
// is cut against the text it changed.
const char* const shownText = "shownText";
const char* const previousText = "previousText";

} // namespace

void limitToWidth(QLineEdit* edit, int width) {
    if (!edit->validator())
        edit->setValidator(new WholeCharactersValidator(edit));
    // Not the box's own length limit: its cut of a paste cannot be noticed
    // to say so.
    edit->setProperty(shownText, edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        edit->setProperty(previousText, edit->property(shownText));
        edit->setProperty(shownText, text);
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, width](const QString& text) {
        keepEditWithin(edit, edit->property(previousText).toString(), text, width);
    });
}

QString keepEditWithin(QLineEdit* edit, const QString& before, const QString& typed, int width) {
    if (width <= 0 || typed.size() <= width)
        return typed;
    qsizetype cursor = 0;
    const QString kept = keepWithin(before, typed, width, &cursor);
    edit->setText(kept);
    edit->setCursorPosition(int(cursor));
    FieldNote::of(edit)->say(cutNote(width));
    return kept;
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
