#pragma once

#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace kiv {

class FieldBinder;

// Binds an editor of a page to its column and names it after the column,
// so that the window and the tests find a page's fields by name.
void bindField(FieldBinder& binder, QPlainTextEdit* edit, const QString& column);
void bindField(FieldBinder& binder, QLineEdit* edit, const QString& column);
void bindField(FieldBinder& binder, QCheckBox* box, const QString& column);
void bindField(FieldBinder& binder, QDateEdit* edit, const QString& column);

} // namespace kiv
