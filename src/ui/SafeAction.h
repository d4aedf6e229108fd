#pragma once

#include <functional>

class QWidget;

namespace kiv {

class Messages;

// Runs what a button, menu item, key or timer does so that no failure escapes
// into Qt's event loop, where it would end the program: a database failure
// shows the error box with the client's text, anything else the error box
// with its description. True when the work ran through.
bool runSafely(Messages& messages, QWidget* parent, const std::function<void()>& work);

} // namespace kiv
