#pragma once

#include "support/TestHospital.h"

#include <QDateTime>

namespace kiv::test {

// One admission ready for an eClaim: discharged, posted, a validated order
// on every day of its stay, and a saved drug for the one item the pharmacy
// sold it. Its chief complaint and history carry "&", "<" and quotes. Users:
// DRREYES (may post) and NURSE (may not), password "pw".
struct ClaimFixture {
    explicit ClaimFixture(TestHospital& hospital);

    // An admission of `admitted`, discharged two days later, with a summary
    // (posted or not) and nothing else.
    qint64 addAdmission(const QVariantMap& admission, const QVariantMap& summary);

    TestHospital& hospital;
    qint64 admission = 0;
    qint64 summary = 0;
    QString history; // the long history of present illness

    static QDateTime at(int day, int hour) { return {QDate(2026, 3, day), QTime(hour, 0)}; }
    static constexpr qint64 soldItem = 501;
};

} // namespace kiv::test
