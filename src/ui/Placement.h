#pragma once

class QWidget;

namespace kiv {

// Puts a window in the middle of the free area of its screen, whatever its
// parent window's size or place at that moment.
void centreOnScreen(QWidget* window);

// The width a window needs to show its whole caption in the title bar: the
// text in the bold face title bars use, and room for the icon and buttons.
int captionWidth(const QWidget* window);

} // namespace kiv
