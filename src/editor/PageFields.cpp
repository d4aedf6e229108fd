/*
 * Each overload names the editor after its column, then passes it to the binder method for its
 * kind of widget: memo, text, flag or date.
 */
#include "editor/PageFields.h"

#include "ui/FieldBinder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kiv {

// A multi-line QPlainTextEdit binds as a memo, while a single-line QLineEdit binds as text.
void bindField(FieldBinder& binder, QPlainTextEdit* edit, const QString& column) {
    edit->setObjectName(column);
    binder.bindMemo(edit, column);
}

void bindField(FieldBinder& binder, QLineEdit* edit, const QString& column) {
    edit->setObjectName(column);
    binder.bindText(edit, column);
}

void bindField(FieldBinder& binder, QCheckBox* box, const QString& column) {
    box->setObjectName(column);
    binder.bindFlag(box, column);
}

void bindField(FieldBinder& binder, QDateEdit* edit, const QString& column) {
    edit->setObjectName(column);
    binder.bindDate(edit, column);
}

} // namespace kiv
