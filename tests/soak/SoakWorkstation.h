#pragma once

#include "data/AdmissionId.h"

#include <QList>
#include <QString>

namespace kiv::soak {

// What one workstation process of the soak does: who signs in, which
// admissions it picks from (shared with the others), for how long.
struct WorkstationPlan {
    int index = 0;
    qint64 userId = 0;
    QString userName;
    QString file;   // a SQLite hospital
    QString config; // or the hospital a config.txt names
    QList<AdmissionId> pool;
    int seconds = 10;
    quint32 seed = 1;
    QString logFile;
};

// Runs one workstation: a seeded mix of opening, typing and saving, leaving
// pages, orders, drug records, posting, unposting and closing, as a user
// would, retrying what the database refused for being busy. Every outcome
// the invariants need goes to the plan's log file, one line each:
//   saved <admission> <user> <stamp time>, seen <admission> <user> <stamp time>
//   posted <admission> <user> <posting time> <content> (its own posting),
//   seenposted <admission> <user> <posting time> <content> (any found)
//   order <admission> <text>, refusedorder <admission> <text>
//   refused <admission> <typed text>
//   stats <name> <saves> <posts> <unposts> <orders> <drug saves> <busy> <posted elsewhere> <other
//   errors>
// Returns the process's exit code.
int runWorkstation(const WorkstationPlan& plan);

} // namespace kiv::soak
