#include "ui/Placement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace kiv {

void centreOnScreen(QWidget* window) {
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : window;
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

int captionWidth(const QWidget* window) {
    QFont bold = window->font();
    bold.setBold(true);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // The icon and up to three buttons, each about as wide as the bar is high.
    return QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 4 * bar;
}

} // namespace kiv
