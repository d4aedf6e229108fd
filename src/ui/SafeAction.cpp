/*
 * Wraps actions in exception handlers that report failures through Messages and return whether the
 * work completed.
 */
#include "ui/SafeAction.h"

#include "data/DatabaseError.h"
#include "data/EditableQuery.h"
#include "ui/Messages.h"

#include <exception>

namespace kiv {

bool runSafely(Messages& messages, QWidget* parent, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const DatabaseError& error) {
        // DatabaseError is caught first so that its own text() is shown.
        messages.error(parent, error.text());
    } catch (const std::exception& error) {
        messages.error(parent, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

bool storeOrCancel(Messages& messages, QWidget* parent,
                   std::initializer_list<EditableQuery*> written,
                   const std::function<void()>& store) {
    try {
        storeOrDrop(written, store);
        return true;
    } catch (const DatabaseError& error) {
        // Only a DatabaseError is caught; any other exception from the store leaves this function.
        messages.error(parent, error.text());
    }
    return false;
}

} // namespace kiv
