#pragma once

#include "data/AdmissionId.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

namespace kiv {
class Database;
}

namespace kiv::soak {

// What the workstations' logs say happened.
struct Outcomes {
    // "admission|user|time" of every successful save, and of every stamp
    // read back after one.
    QSet<QString> saves;
    QSet<QString> seen;
    // "admission|user|time" of every posting, with the content it made final;
    // postings found before the run are in it too.
    QHash<QString, QByteArray> postings;
    // The same of every posted summary a workstation read during the run.
    QList<std::pair<QString, QByteArray>> seenPostings;
    QStringList orders;
    QStringList refusedOrders;
    QStringList refusedTexts;

    void read(const QString& logFile);
};

QString postingKey(AdmissionId admission, const QVariant& user, const QVariant& storedTime);

// The invariants of several workstations on one hospital, checked against
// the database after the run; one line per violation, none when all hold.
QStringList violations(Database& db, const QList<AdmissionId>& shared, const Outcomes& outcomes);

} // namespace kiv::soak
