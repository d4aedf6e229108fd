/*
 * Marks a widget as required with a red border and remembers the mark in a dynamic property.
 */
#include "ui/RequiredMark.h"

#include <QVariant>
#include <QWidget>

namespace kiv {

namespace {

const char* const property = "kivRequiredMark";

} // namespace

void setRequiredMark(QWidget* field, bool marked)
{
    if (hasRequiredMark(field) == marked)
        return;
    field->setProperty(property, marked);
    // Unmarking clears the whole style sheet, not only the border.
    field->setStyleSheet(marked ? QStringLiteral("border: 1px solid red;") : QString());
}

bool hasRequiredMark(const QWidget* field) { return field->property(property).toBool(); }

} // namespace kiv
