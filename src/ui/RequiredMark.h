#pragma once

class QWidget;

namespace kiv {

// A required field shows a red border while it is empty; the refresh rules
// of each page decide which fields carry the mark.
void setRequiredMark(QWidget* field, bool marked);
bool hasRequiredMark(const QWidget* field);

} // namespace kiv
