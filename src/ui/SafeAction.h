#pragma once

#include <functional>
#include <initializer_list>

class QWidget;

namespace kiv {

class EditableQuery;
class Messages;

// Runs what a button, menu item, key or timer does so that no failure escapes
// into Qt's event loop, where it would end the program: a database failure
// shows the error box with the client's text, anything else the error box
// with its description. True when the work ran through.
bool runSafely(Messages& messages, QWidget* parent, const std::function<void()>& work);

// Runs a store into `written`; when the database refuses it, their pending
// changes are dropped, so that no later save writes what was refused, and the
// error box shows why. False then.
bool storeOrCancel(Messages& messages, QWidget* parent,
                   std::initializer_list<EditableQuery*> written,
                   const std::function<void()>& store);

} // namespace kiv
