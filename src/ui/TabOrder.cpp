/*
 * Links each widget to the next in the list; fewer than two widgets change nothing.
 */
#include "ui/TabOrder.h"

#include <QWidget>

namespace kiv {

void setTabChain(const QList<QWidget*>& chain) {
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

} // namespace kiv
