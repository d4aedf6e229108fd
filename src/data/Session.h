#pragma once

#include <QString>

namespace kiv {

// The logged-in user, from a successful login until the next one replaces it.
struct Session {
    qint64 userid = 0;
    QString username;
    qint64 pfid = 0; // the user's physician; 0 when none
};

} // namespace kiv
