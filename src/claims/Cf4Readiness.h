#pragma once

#include "data/AdmissionId.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kiv {

class Cf4Case;
class Database;
struct ClaimScope;

// What would get a claim returned, named by the editor's page and field.
struct Cf4Finding {
    AdmissionId admission;
    QString page;
    QString field;
    QString text;

    // "12345: Reason for Admission / Chief Complaint: ..." for a terminal.
    QString line() const;
    friend bool operator==(const Cf4Finding&, const Cf4Finding&) = default;
};

// The readiness check of an admission's CF4 before it goes out with a
// claim. It reads only: the posting and the completeness checks of the
// pages are not its business, beyond reporting an unposted summary.
class Cf4Readiness {
public:
    // `today` ends the stay of an admission not yet discharged.
    explicit Cf4Readiness(QDate today)
        : today_(today) {}

    QList<Cf4Finding> check(const Cf4Case& c) const;

private:
    void reasonForAdmission(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void signsAndSymptoms(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void vitalSigns(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void examinationTexts(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void courseInTheWard(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void drugsAndMedicines(const Cf4Case& c, QList<Cf4Finding>& out) const;
    void charactersLeftOut(const Cf4Case& c, QList<Cf4Finding>& out) const;

    QDate today_;
};

// The check of every admission of a scope: how many there were and what
// was found, admission by admission. Throws DatabaseError.
struct Cf4ReadinessReport {
    int admissions = 0;
    QList<Cf4Finding> findings;
};
Cf4ReadinessReport checkScope(Database* database, const ClaimScope& scope, QDate today);

} // namespace kiv
