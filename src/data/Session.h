#pragma once

#include <QString>

namespace kiv {

// The logged-in user, from a successful login until the next one replaces it.
struct Session {
    qint64 userid = 0;
    QString username;
    qint64 pfid = 0; // the user's physician; 0 when none
    // The rights of the account: the pharmacy's view of the editor
    // (PHARMACYACCESS), and posting, printing and unposting summaries (UNPOSTKIV).
    bool pharmacyLoc = false;
    bool postCF4 = false;
};

} // namespace kiv
