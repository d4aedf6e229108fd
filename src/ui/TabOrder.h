#pragma once

#include <QList>

class QWidget;

namespace kiv {

// Tab moves through `chain` in the order given; the order of a form is
// written once, in one place, instead of following the order of creation.
void setTabChain(const QList<QWidget*>& chain);

} // namespace kiv
